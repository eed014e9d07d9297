// The report header: the day-first date, the modal dialog and what
// PedirEncabezado leaves in the window asked.
#include "AyudaPruebasInformes.h"

#include "platform/Mensajes.h"
#include "reports/PedirEncabezado.h"
#include "runtime/TextoNumero.h"
#include "shell/Estado.h"

#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using prueba::AlMostrarEncabezado;
using prueba::VentanaConEncabezado;

namespace {
const QString kMensajeFecha = QStringLiteral("Por favor ingrese una fecha válida.");

class Encabezado : public ::testing::Test {
protected:
    void SetUp() override
    {
        Guion::Limpiar();
        Guion::Activar(true);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        Guion::Limpiar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(prueba::DialogoEncabezado(), nullptr);
    }
};
}  // namespace

TEST(LeerFechaEncabezado, DayFirstWhateverTheLocale)
{
    const struct {
        const char *texto;
        QDate fecha;
    } casos[] = {
        {"13/12/2026", QDate(2026, 12, 13)},
        {" 01/02/2026 ", QDate(2026, 2, 1)},
        {"1/2/2026", QDate(2026, 2, 1)},
        {"5-3-2026", QDate(2026, 3, 5)},
        {"5.3.26", QDate(2026, 3, 5)},
        {"5/3/95", QDate(1995, 3, 5)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"2026-12-13", QDate(2026, 12, 13)},
        {"31/02/2026", QDate()},   // a day that does not exist
        {"29/02/2026", QDate()},
        {"12/13/2026", QDate()},   // month first is not read
        {"13/12", QDate()},
        {"13/12-2026", QDate()},
        {"", QDate()},
        {"   ", QDate()},
        {"hoy", QDate()},
        {"00/01/2026", QDate()},
    };
    for (const QLocale &l : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(l);
        for (const auto &c : casos)
            EXPECT_EQ(LeerFechaEncabezado(QString::fromUtf8(c.texto)), c.fecha) << c.texto;
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(Encabezado, AcceptedHeaderIsKeptCleanedAndComplete)
{
    VentanaConEncabezado v;
    v.e.Fecha = QDateTime(QDate(2001, 1, 1), QTime(0, 0));  // the box starts with today all the same
    QString fechaInicial, empresaInicial;
    AlMostrarEncabezado([&](frmEncabezadoInformes *d) {
        fechaInicial = d->txtFecha()->text();
        empresaInicial = d->txtTexto(2)->toPlainText();
        EXPECT_EQ(d->Caption(), QStringLiteral("Informe Técnico - Encabezado"));
        EXPECT_TRUE(d->isModal());
        EXPECT_EQ(d->txtFecha()->maxLength(), 20);
        // Enter in a several-line box starts a new line; the dialog stays.
        d->txtTexto(4)->setFocus();
        QTest::keyClick(d->txtTexto(4), Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        prueba::Aceptar(d, QStringLiteral(" 13/12/2026 "), QStringLiteral("  Ingeniería\tAcme \r\n"),
                        QStringLiteral("\n\n Refinería Norte\nPlanta 2 \n"), QStringLiteral("Línea de vapor"));
    });
    EXPECT_TRUE(PedirEncabezado(&v));
    EXPECT_EQ(fechaInicial, rt::FormatoFecha(QDate::currentDate()));
    EXPECT_EQ(empresaInicial, modTesmora::NombreEmpresa);
    EXPECT_EQ(v.e.Fecha.date(), QDate(2026, 12, 13));
    EXPECT_EQ(v.e.Vendedor, QStringLiteral("Ingeniería\tAcme"));
    EXPECT_EQ(v.e.Comprador, QStringLiteral("Refinería Norte\r\nPlanta 2"));
    EXPECT_EQ(v.e.Trabajo, QStringLiteral("Línea de vapor"));
    EXPECT_TRUE(v.e.hayEncabezado);
    EXPECT_TRUE(Guion::Mostrados().isEmpty());

    // A complete header is not asked again.
    bool mostrado = false;
    AlMostrarEncabezado([&](frmEncabezadoInformes *d) {
        mostrado = true;
        d->cmdCancelar()->click();
    });
    EXPECT_TRUE(PedirEncabezado(&v));
    QTest::qWait(50);
    EXPECT_FALSE(mostrado);
}

TEST_F(Encabezado, CancelEscAndCloseBoxKeepTheWindowsHeader)
{
    const std::function<void(frmEncabezadoInformes *)> formas[] = {
        [](frmEncabezadoInformes *d) {
            d->txtTexto(3)->setPlainText(QStringLiteral("otro"));
            d->cmdCancelar()->click();
        },
        [](frmEncabezadoInformes *d) {
            d->txtTexto(3)->setPlainText(QStringLiteral("otro"));
            d->txtTexto(3)->setFocus();
            QTest::keyClick(d->txtTexto(3), Qt::Key_Escape);
        },
        [](frmEncabezadoInformes *d) {
            d->txtTexto(3)->setPlainText(QStringLiteral("otro"));
            d->close();
        },
    };
    for (const auto &forma : formas) {
        VentanaConEncabezado v;
        v.e.Vendedor = QStringLiteral("Empresa");
        v.e.Comprador = QStringLiteral("Cliente");
        QString empresa, cliente;
        AlMostrarEncabezado([&](frmEncabezadoInformes *d) {
            empresa = d->txtTexto(2)->toPlainText();
            cliente = d->txtTexto(3)->toPlainText();
            forma(d);
        });
        EXPECT_FALSE(PedirEncabezado(&v));
        // The dialog showed the window's texts.
        EXPECT_EQ(empresa, QStringLiteral("Empresa"));
        EXPECT_EQ(cliente, QStringLiteral("Cliente"));
        EXPECT_EQ(v.e.Comprador, QStringLiteral("Cliente"));
        EXPECT_EQ(v.e.Vendedor, QStringLiteral("Empresa"));
        EXPECT_FALSE(v.e.Fecha.isValid());
        EXPECT_FALSE(v.e.hayEncabezado);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Encabezado, InvalidDateIsRefusedAndTheDialogStays)
{
    VentanaConEncabezado v;
    QStringList mensajes;
    bool abiertoTrasError = false;
    bool focoEnFecha = false;
    AlMostrarEncabezado([&](frmEncabezadoInformes *d) {
        for (const QString &f : {QStringLiteral("31/02/2026"), QString(), QStringLiteral("mañana")}) {
            Guion::Limpiar();
            prueba::Aceptar(d, f, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
            mensajes << Guion::Textos();
            if (!Guion::Mostrados().isEmpty()) {
                EXPECT_EQ(Guion::Mostrados().first().titulo, modTesmora::TituloAplicacion);
                EXPECT_EQ(Guion::Mostrados().first().estilo & vb::vbExclamation, vb::vbExclamation);
            }
        }
        abiertoTrasError = d->isVisible() && d->Cancelar;
        focoEnFecha = d->focusWidget() == d->txtFecha();
        prueba::Aceptar(d, QStringLiteral("28/02/2026"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    });
    EXPECT_TRUE(PedirEncabezado(&v));
    EXPECT_EQ(mensajes, QStringList(3, kMensajeFecha));
    EXPECT_TRUE(abiertoTrasError);
    EXPECT_TRUE(focoEnFecha);
    EXPECT_EQ(v.e.Fecha.date(), QDate(2026, 2, 28));
    EXPECT_TRUE(v.e.hayEncabezado);
}

TEST_F(Encabezado, IncompleteHeaderIsAskedAgain)
{
    VentanaConEncabezado v;
    // The company box cleared, and a client of blanks and line breaks only.
    AlMostrarEncabezado([](frmEncabezadoInformes *d) {
        prueba::Aceptar(d, QStringLiteral("01/03/2026"), QString(), QStringLiteral("  \r\n\t \n"), QStringLiteral("T"));
    });
    EXPECT_TRUE(PedirEncabezado(&v));
    EXPECT_EQ(v.e.Vendedor, QString());
    EXPECT_EQ(v.e.Comprador, QString());
    EXPECT_EQ(v.e.Trabajo, QStringLiteral("T"));
    EXPECT_FALSE(v.e.hayEncabezado);

    // Asked again: the company box offers the maker's name once more.
    QString empresa;
    AlMostrarEncabezado([&](frmEncabezadoInformes *d) {
        empresa = d->txtTexto(2)->toPlainText();
        prueba::Aceptar(d, QStringLiteral("02/03/2026"), empresa, QStringLiteral("C"), QStringLiteral("T"));
    });
    EXPECT_TRUE(PedirEncabezado(&v));
    EXPECT_EQ(empresa, modTesmora::NombreEmpresa);
    EXPECT_TRUE(v.e.hayEncabezado);
}

TEST_F(Encabezado, BoxesKeepTheirLimitsAndTheDateShowsInWords)
{
    auto &d = *new frmEncabezadoInformes;
    d.show();
    // Typing past the limit keeps the first 100 characters.
    d.txtTexto(2)->setPlainText(QString());
    d.txtTexto(2)->setFocus();
    QTest::keyClicks(d.txtTexto(2), QString(120, u'x'));
    EXPECT_EQ(d.txtTexto(2)->toPlainText(), QString(100, u'x'));
    d.txtTexto(3)->setPlainText(QString(150, u'y'));
    EXPECT_EQ(d.txtTexto(3)->toPlainText().size(), 100);

    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    d.txtFecha()->setText(QStringLiteral("13/12/2026"));
    d.txtFecha_MouseMove();
    EXPECT_EQ(d.txtFecha()->toolTip(), QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat));
    EXPECT_TRUE(d.txtFecha()->toolTip().contains(QStringLiteral("diciembre")));
    // An invalid date leaves the tooltip as it was.
    d.txtFecha()->setText(QStringLiteral("99/99/2026"));
    d.txtFecha_MouseMove();
    EXPECT_TRUE(d.txtFecha()->toolTip().contains(QStringLiteral("diciembre")));
    d.DescargarSinPreguntar();
}

TEST_F(Encabezado, ControlCharactersNeverEnterTheBoxesNorTheHeader)
{
    const QString sucio = QStringLiteral("Acme") + QChar(0) + QChar(0x1b) + QStringLiteral("[31m") + QChar(7) +
                          QChar(8) + QStringLiteral(" S.A.\tNorte\nSur") + QChar(0x7f);
    const QString limpio = QStringLiteral("Acme[31m S.A.\tNorte\nSur");
    auto &d = *new frmEncabezadoInformes;
    d.show();
    // Pasted: the control characters go, tabs and line breaks stay, and the
    // cursor stays after what was pasted.
    QApplication::clipboard()->setText(sucio);
    d.txtTexto(2)->setPlainText(QString());
    d.txtTexto(2)->setFocus();
    d.txtTexto(2)->paste();
    EXPECT_EQ(d.txtTexto(2)->toPlainText(), limpio);
    EXPECT_EQ(d.txtTexto(2)->textCursor().position(), limpio.size());
    // Typed: a key whose text carries a control character after a letter.
    d.txtTexto(3)->setPlainText(QString());
    d.txtTexto(3)->setFocus();
    QTest::sendKeyEvent(QTest::KeyAction::Click, d.txtTexto(3), Qt::Key_A, QStringLiteral("a") + QChar(0x1b),
                        Qt::NoModifier);
    QTest::keyClicks(d.txtTexto(3), QStringLiteral("b"));
    EXPECT_EQ(d.txtTexto(3)->toPlainText(), QStringLiteral("ab"));
    // The date box takes none at all.
    QApplication::clipboard()->setText(QStringLiteral("13/12") + QChar(0) + QStringLiteral("/2026\t"));
    d.txtFecha()->clear();
    d.txtFecha()->paste();
    EXPECT_EQ(d.txtFecha()->text(), QStringLiteral("13/12/2026"));
    // Given by the window asked, they are cleaned as the boxes are filled.
    d.Comprador = sucio;
    d.LlenarCajas();
    EXPECT_EQ(d.txtTexto(3)->toPlainText(), limpio);
    d.DescargarSinPreguntar();

    // What the window keeps after "Aceptar" (line breaks as CR LF).
    VentanaConEncabezado v;
    v.e.Vendedor = sucio;
    v.e.Comprador = QChar(7) + QStringLiteral("Cliente") + QChar(0);
    v.e.Trabajo = QStringLiteral("Obra");
    AlMostrarEncabezado([](frmEncabezadoInformes *e) { e->cmdAceptar()->click(); });
    EXPECT_TRUE(PedirEncabezado(&v));
    EXPECT_EQ(v.e.Vendedor, QStringLiteral("Acme[31m S.A.\tNorte\r\nSur"));
    EXPECT_EQ(v.e.Comprador, QStringLiteral("Cliente"));
    EXPECT_TRUE(v.e.hayEncabezado);

    EXPECT_EQ(TextoEncabezado(QStringLiteral("\t ") + QChar(0) + QStringLiteral("x") + QChar(0x1b) + QStringLiteral("\r\n")),
              QStringLiteral("x"));
}

TEST(FiltrarTextoEncabezado, CutsAtCharactersAsAUserSeesThem)
{
    const QString x99(99, u'x');
    const QString emoji = QStringLiteral("\U0001F600");                 // a surrogate pair
    const QString acento = QStringLiteral("e\u0301");                   // e and a combining acute
    const QString bandera = QStringLiteral("\U0001F1EA\U0001F1F8");     // two regional indicators
    const QString familia = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");  // joined by ZWJ
    const struct {
        QString texto, kept;
    } casos[] = {
        {x99 + emoji + QStringLiteral("y"), x99 + emoji},
        {QString(100, u'x') + emoji, QString(100, u'x')},
        {x99 + acento + QStringLiteral("z"), x99 + acento},
        {x99 + QStringLiteral("a\u0301\u0323\u0302") + QStringLiteral("z"), x99 + QStringLiteral("a\u0301\u0323\u0302")},
        {x99 + bandera + bandera, x99 + bandera},
        {x99 + familia + QStringLiteral("z"), x99 + familia},
        {QString(50, u'x') + QString(50, u'\n') + QStringLiteral("y"), QString(50, u'x') + QString(50, u'\n')},
        // A hundred emoji are a hundred characters (two hundred UTF-16 units).
        {emoji.repeated(120), emoji.repeated(100)},
        // Controls go before counting; bidi controls are controls.
        {x99 + QChar(7) + QStringLiteral("\u202E") + emoji + QStringLiteral("y"), x99 + emoji},
        {QStringLiteral("corto"), QStringLiteral("corto")},
        {QString(), QString()},
    };
    for (const auto &c : casos) {
        const TextoCajaEncabezado r = FiltrarTextoEncabezado(c.texto, static_cast<int>(c.texto.size()), 100);
        EXPECT_EQ(r.texto, c.kept) << c.texto.toStdString();
        EXPECT_EQ(r.cursor, c.kept.size()) << c.texto.toStdString();
    }
    EXPECT_EQ(PrimerosCaracteres(emoji.repeated(3) + acento, 3), emoji.repeated(3));
    EXPECT_EQ(PrimerosCaracteres(acento + emoji, 1), acento);
    EXPECT_EQ(PrimerosCaracteres(emoji, 0), QString());
}

TEST(FiltrarTextoEncabezado, TheCursorKeepsItsPlaceAndNeverLandsInsideACharacter)
{
    const struct {
        QString texto;
        int cursor;
        QString kept;
        int cursorKept;
    } casos[] = {
        // Controls before the cursor move it back by their number.
        {QStringLiteral("ab\x07\x1b" "cd"), 4, QStringLiteral("abcd"), 2},
        {QStringLiteral("ab\u202Ecd"), 3, QStringLiteral("abcd"), 2},
        {QStringLiteral("ab\u202Ecd"), 1, QStringLiteral("abcd"), 1},
        // A control dropped between a letter and its accent: the cursor goes
        // after the character they make.
        {QStringLiteral("e\x07\u0301z"), 2, QStringLiteral("e\u0301z"), 2},
        {QStringLiteral("e\u202E\u0301z"), 2, QStringLiteral("e\u0301z"), 2},
        // Typed into the middle of a full box: the text is cut at the end, the
        // cursor stays after what was typed.
        {QStringLiteral("ab") + QStringLiteral("Q") + QString(99, u'x'), 3, QStringLiteral("abQ") + QString(97, u'x'), 3},
        // A cursor in what was cut off lands at the end of what is kept.
        {QString(99, u'x') + QStringLiteral("\U0001F600\U0001F600"), 103, QString(99, u'x') + QStringLiteral("\U0001F600"), 101},
    };
    for (const auto &c : casos) {
        const TextoCajaEncabezado r = FiltrarTextoEncabezado(c.texto, c.cursor, 100);
        EXPECT_EQ(r.texto, c.kept) << c.texto.toStdString();
        EXPECT_EQ(r.cursor, c.cursorKept) << c.texto.toStdString();
    }
}

TEST_F(Encabezado, PastedEmojiAtTheLimitAndBidiControlsInTheBoxes)
{
    auto &d = *new frmEncabezadoInformes;
    d.show();
    // Pasted: an emoji as the hundredth character stays whole, nothing of
    // what follows is kept, and the cursor ends after the emoji.
    const QString emoji = QStringLiteral("\U0001F525");
    QApplication::clipboard()->setText(QString(99, u'x') + emoji + QStringLiteral("yz"));
    d.txtTexto(2)->setPlainText(QString());
    d.txtTexto(2)->setFocus();
    d.txtTexto(2)->paste();
    EXPECT_EQ(d.txtTexto(2)->toPlainText(), QString(99, u'x') + emoji);
    EXPECT_EQ(d.txtTexto(2)->textCursor().position(), 101);
    // Typed at the end of a full box, a key adds nothing.
    QTest::keyClicks(d.txtTexto(2), QStringLiteral("w"));
    EXPECT_EQ(d.txtTexto(2)->toPlainText(), QString(99, u'x') + emoji);
    // An override pasted among the words goes; Hebrew and its RLM stay.
    const QString hebreo = QStringLiteral("\u05E9\u05DC\u05D5\u05DD\u200F!");
    QApplication::clipboard()->setText(QStringLiteral("Planta \u202E7 Eling\u202C ") + hebreo);
    d.txtTexto(3)->setPlainText(QString());
    d.txtTexto(3)->setFocus();
    d.txtTexto(3)->paste();
    EXPECT_EQ(d.txtTexto(3)->toPlainText(), QStringLiteral("Planta 7 Eling ") + hebreo);
    // The date box drops them too.
    QApplication::clipboard()->setText(QStringLiteral("\u202E13/12/2026\u2069"));
    d.txtFecha()->clear();
    d.txtFecha()->paste();
    EXPECT_EQ(d.txtFecha()->text(), QStringLiteral("13/12/2026"));
    d.DescargarSinPreguntar();

    // What the window keeps after "Aceptar": the texts given by the window
    // asked, cleaned as the boxes are filled.
    VentanaConEncabezado v;
    v.e.Vendedor = QStringLiteral("\u2066Acme\u2069");
    v.e.Comprador = hebreo;
    v.e.Trabajo = QStringLiteral("Obra \u202B1\u202C");
    AlMostrarEncabezado([](frmEncabezadoInformes *e) { e->cmdAceptar()->click(); });
    EXPECT_TRUE(PedirEncabezado(&v));
    EXPECT_EQ(v.e.Vendedor, QStringLiteral("Acme"));
    EXPECT_EQ(v.e.Comprador, hebreo);
    EXPECT_EQ(v.e.Trabajo, QStringLiteral("Obra 1"));
    EXPECT_EQ(TextoEncabezado(QStringLiteral(" \u202Ex\u202C ")), QStringLiteral("x"));
}
