// Pages drawn on real targets with the program's fonts and pictures: a PDF
// file read back with pdftotext, and a page image at 96 dpi.
#include "platform/GridModel.h"
#include "reports/DisposicionPagina.h"
#include "reports/RenderizadorPagina.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a grid of filas rows and 2 columns. Row 0 is a merged title, and row r holds "Fila número
// r" and "r.5". The caller owns the result; the tests wrap it in unique_ptr.
GridModel *InformeDeFilas(int filas)
{
    auto *g = new GridModel;
    g->setRows(filas);
    g->setCols(2);
    for (int c = 0; c < 2; ++c)
        g->setTextMatrix(0, c, QStringLiteral("INFORME TÉCNICO"));
    g->setMergeRow(0, true);
    for (int r = 1; r < filas; ++r) {
        g->setTextMatrix(r, 0, QStringLiteral("Fila número %1").arg(r));
        g->setTextMatrix(r, 1, QStringLiteral("%1.5").arg(r));
    }
    return g;
}

QString TextoPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    // A timeout or a nonzero exit yields a marker text, so the content checks fail and show the
    // marker.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext falló>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

OpcionesDisposicion Predeterminadas()
{
    OpcionesDisposicion o;  // 15 mm margins, letter portrait, Courier New 10
    return o;
}

}  // namespace

TEST(RenderizadorPagina, PdfDeDosPaginasNumeradas)
{
    std::unique_ptr<GridModel> g(InformeDeFilas(70));
    const OpcionesDisposicion o = Predeterminadas();
    DocumentoPaginas d = DisponerInforme(*g, QStringLiteral("Informe [1]"), o);
    // With default options, 70 rows (the title and 69 data rows) take two pages.
    ASSERT_EQ(d.paginas.size(), 2);
    // Pages are numbered before writing, so each footer reads "Página n de 2".
    NumerarPaginas(d, o);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("informe.pdf"));
    ASSERT_TRUE(EscribirPdf(d, ruta));
    const QString texto = TextoPdf(ruta);
    // SkipEmptyParts drops the empty piece after the last form feed.
    const QStringList paginas = texto.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2) << texto.toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("INFORME TÉCNICO")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Página 1 de 2")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("PELVANOR S.A.")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Página 2 de 2")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Fila número 69")));
}

TEST(RenderizadorPagina, ImagenDeUnaPaginaA96Dpi)
{
    std::unique_ptr<GridModel> g(InformeDeFilas(5));
    const DocumentoPaginas d = DisponerInforme(*g, QString(), Predeterminadas());
    const QImage img = RenderizarPagina(d.paginas[0], 96);
    // 216 mm × 96 / 25.4 = 816.4 gives 816, and 279 mm gives 1054.5, which the renderer makes
    // 1054.
    EXPECT_EQ(img.size(), QSize(816, 1054));  // 216 × 279 mm
    // The title's band is inked; the right margin beyond the frame is blank.
    auto tinta = [&img](QRect zona) {
        int n = 0;
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    // (15 + 16.93 + 4) mm = 35.93 mm, × 96 / 25.4 = 135.8, rounds to pixel row 136.
    const int yTitulo = qRound((15 + 16.93 + 4) * 96 / 25.4);
    EXPECT_GT(tinta(QRect(250, yTitulo, 300, 14)), 50);
    // The strip from x = 770 lies beyond 201 mm (216 − 15), which is 759.7 px at 96 dpi.
    EXPECT_EQ(tinta(QRect(770, 0, 40, 1050)), 0);
}
