// The help page says what the program does: every help context the program
// opens has its place in the page, the product table is the program's own,
// and the example project file is what the program writes.
#include "shell/Productos.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>
#include <gtest/gtest.h>

using namespace modTesmora;

namespace {

QString Pagina()
{
    QFile f(QStringLiteral(TESMORA_BIN_DIR "/Ayuda/Tesmora.html"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// The anchors the help viewer can scroll to.
QSet<QString> Anclas(const QString &html)
{
    QTextDocument documento;
    documento.setHtml(html);
    QSet<QString> anclas;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (const QString &a : it.fragment().charFormat().anchorNames())
                anclas.insert(a);
    return anclas;
}

}  // namespace

TEST(PaginaAyuda, EveryContextTheProgramOpensHasItsPlace)
{
    const QSet<QString> anclas = Anclas(Pagina());
    // A project file that fits no window; the database at start.
    for (int contexto : {118, 120})
        EXPECT_TRUE(anclas.contains(QStringLiteral("ctx%1").arg(contexto))) << contexto;
    // The report window of each product.
    for (std::int16_t tipo = 1; tipo <= 14; ++tipo)
        EXPECT_TRUE(anclas.contains(QStringLiteral("ctx%1").arg(CodigoTipo(tipo)))) << tipo;
}

TEST(PaginaAyuda, ProductTableIsTheProgramsOwn)
{
    static const QRegularExpression fila(QStringLiteral(
        "<tr><td>(?:<a name=\"ctx\\d+\"></a>)?([^<]+)</td><td>([^<]+)</td><td>(\\d+) °F</td><td>([\\d.]+)</td>"
        "<td>([\\d.]+)</td></tr>"));
    std::int16_t tipo = 0;
    for (auto it = fila.globalMatch(Pagina()); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++tipo;
        SCOPED_TRACE(tipo);
        EXPECT_EQ(m.captured(1) + QStringLiteral(" (") + m.captured(2) + u')', NombreProducto(tipo, true));
        EXPECT_EQ(m.captured(3).toDouble(), TemperaturaMaximaProducto(tipo));
        const double a = m.captured(4).toDouble();
        const double b = m.captured(5).toDouble();
        EXPECT_DOUBLE_EQ(CalcularConductividad(tipo, 0), a);
        EXPECT_NEAR(CalcularConductividad(tipo, 500), a * std::exp(b * 500), 1e-12);
    }
    EXPECT_EQ(tipo, 14);
}

TEST(PaginaAyuda, ExampleProjectFileIsWhatTheProgramWrites)
{
    // The golden file of a hot flat window, which the writer's own test
    // holds the writer to.
    static const QRegularExpression pre(QStringLiteral("<pre id=\"ejemplo-tsd\">([^<]*)</pre>"));
    const QRegularExpressionMatch m = pre.match(Pagina());
    ASSERT_TRUE(m.hasMatch());
    QFile golden(QStringLiteral(TESMORA_FIXTURES "/plana_caliente.tsd"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QString esperado = QString::fromUtf8(golden.readAll());
    esperado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(m.captured(1).toStdString(), esperado.toStdString());
}
