// The page-setup dialog and its drawing: margin texts, arrow keys and their
// limits, what "Aceptar" and "Cancelar" keep, the font dialog, the page
// drawing's numbers and the pointer read-out.
#include "platform/Configuracion.h"
#include "platform/Mensajes.h"
#include "platform/SelectorFuente.h"
#include "reports/ConfigurarPagina.h"
#include "reports/frmConfigurarPagina.h"
#include "shell/Estado.h"
#include "shell/Opciones.h"
#include "reports/RegistroImpresion.h"
#include "shell/mdiTesmora.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QComboBox>
#include <QTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace modImprimir;

namespace {

class ConfigurarPagina : public ::testing::Test {
protected:
    void SetUp() override
    {
        Configuracion::DeleteSetting(QStringLiteral("Opciones"));
        Configuracion::DeleteSetting(QStringLiteral("ConfigurarPagina"));
        modTesmora::CargarOpciones();  // the defaults
        frmConfigurarPagina::ElegirFuente() = [this](const DatosFuente &inicial) {
            iniciales.append(inicial.Nombre);
            return respuesta;
        };
    }
    void TearDown() override { Configuracion::DeleteSetting(QStringLiteral("ConfigurarPagina")); }
    bool RegistroEscrito() { return !Configuracion::GetSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Superior")).isEmpty(); }

    QStringList iniciales;
    std::optional<DatosFuente> respuesta;
};

DatosFuente Fuente(const char *nombre) { return DatosFuente{QString::fromLatin1(nombre), 12, true, true}; }

}  // namespace

TEST(ConfigurarPaginaDibujo, TextoDeMargenes)
{
    EXPECT_EQ(TextoMargen(15), QStringLiteral("1.5 cms"));
    EXPECT_EQ(TextoMargen(10), QStringLiteral("1.0 cms"));
    EXPECT_EQ(TextoMargen(50), QStringLiteral("5.0 cms"));
}

TEST(ConfigurarPaginaDibujo, OficioVerticalCon16mm)
{
    const DibujoPagina d = CalcularDibujoPagina(false, false, 16, 16, 16, 16);
    EXPECT_EQ(d.pagina.left(), -108);
    EXPECT_EQ(d.pagina.right(), 108);
    EXPECT_EQ(d.pagina.top(), 178);
    EXPECT_EQ(d.pagina.bottom(), -178);
    ASSERT_GE(d.lineas.size(), 5);
    EXPECT_EQ(d.lineas[0], QLineF(-74, 162, 92, 162));
    EXPECT_EQ(d.lineas[3], QLineF(-92, 132, 23, 132));
    EXPECT_EQ(d.lineas[4].y1(), 112);
    // The lowest line is at or above the bottom margin, y = -162.
    EXPECT_GE(d.lineas.last().y1(), -162);
    EXPECT_LT(d.lineas.last().y1() - 10, -162 + 10);
    // Legal landscape: 356 wide, 216 high.
    const DibujoPagina h = CalcularDibujoPagina(false, true, 16, 16, 16, 16);
    EXPECT_EQ(h.pagina.width(), 356);
    EXPECT_EQ(h.pagina.height(), -216);
    // Margins larger than the page: still the first line, and only it.
    EXPECT_EQ(CalcularDibujoPagina(true, false, 400, 400, 15, 15).lineas.size(), 1);
}

TEST(ConfigurarPaginaDibujo, FlechasYLecturaDelPuntero)
{
    EXPECT_EQ(ValorTrasFlecha(15, Qt::Key_Up, 10, 50, 1), 16);
    EXPECT_EQ(ValorTrasFlecha(50, Qt::Key_Up, 10, 50, 1), 50);
    EXPECT_EQ(ValorTrasFlecha(10, Qt::Key_Down, 10, 50, 1), 10);
    EXPECT_EQ(ValorTrasFlecha(15, Qt::Key_Left, 10, 50, 1), 15);
    EXPECT_EQ(LecturaPuntero(0, 0), QStringLiteral("(0.0, 0.0)"));
    EXPECT_EQ(LecturaPuntero(-12.5, 40), QStringLiteral("(-12.5, 40.0)"));
}

TEST_F(ConfigurarPagina, FlechaArribaEnElMargenSuperior)
{
    QPointer<frmConfigurarPagina> d = new frmConfigurarPagina;
    EXPECT_EQ(d->txtSuperior->text(), QStringLiteral("1.5 cms"));
    EXPECT_EQ(d->txtDerecho->text(), QStringLiteral("1.5 cms"));
    EXPECT_TRUE(d->optVertical->isChecked());
    EXPECT_TRUE(d->optCarta->isChecked());
    EXPECT_EQ(d->cboAlineacion->currentText(), QStringLiteral("Izquierda"));
    const double antes = d->Dibujo().lineas[0].y1();
    QTest::keyClick(d->txtSuperior, Qt::Key_Up);
    EXPECT_EQ(d->txtSuperior->text(), QStringLiteral("1.6 cms"));
    EXPECT_EQ(MargenSuperior, 16.0f);
    EXPECT_EQ(d->Dibujo().lineas[0].y1(), antes - 1);
    // At the limits the keys change nothing.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(d->txtSuperior, Qt::Key_Up);
    EXPECT_EQ(d->txtSuperior->text(), QStringLiteral("5.0 cms"));
    QTest::keyClick(d->txtSuperior, Qt::Key_Up);
    EXPECT_EQ(MargenSuperior, 50.0f);
    for (int i = 0; i < 45; ++i)
        QTest::keyClick(d->txtInferior, Qt::Key_Down);
    EXPECT_EQ(d->txtInferior->text(), QStringLiteral("1.0 cms"));
    EXPECT_EQ(MargenInferior, 10.0f);
    delete d;
}

TEST_F(ConfigurarPagina, ElDibujoUsaElColorDeSombraOscura3D)
{
    // A shadow colour of its own, so that a darkened one cannot pass for it.
    auto *d = new frmConfigurarPagina;
    QPalette paleta = d->palette();
    const QColor sombra(40, 110, 170);
    paleta.setColor(QPalette::Shadow, sombra);
    paleta.setColor(QPalette::Base, Qt::white);
    d->setPalette(paleta);
    const QImage imagen = d->picVistaPrevia->grab().toImage();
    // Every drawn pixel (outline and placeholder lines) is the shadow
    // colour; the rest is the page's fill and the area's background.
    int enSombra = 0, otros = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            if (c == sombra)
                ++enSombra;
            else if (c != paleta.color(QPalette::Base) && c != paleta.color(QPalette::Button))
                ++otros;
        }
    EXPECT_GT(enSombra, imagen.height());
    EXPECT_EQ(otros, 0);
    delete d;
}

TEST_F(ConfigurarPagina, CancelarGuardaLosMargenesYDescartaLoDemas)
{
    QPointer<frmConfigurarPagina> d = new frmConfigurarPagina;
    QTest::keyClick(d->txtIzquierdo, Qt::Key_Up);
    d->optHorizontal->setChecked(true);
    d->optOficio->setChecked(true);
    d->cboAlineacion->setCurrentIndex(0);
    respuesta = Fuente("Arial");
    d->cmdFormatoFuente_Click();
    d->cmdCancelar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(MargenIzquierdo, 16.0f);
    EXPECT_EQ(Orientacion, 1);
    EXPECT_EQ(TamanoPapel, 1);
    EXPECT_EQ(Alineacion, 2);
    EXPECT_EQ(FuenteInforme.Nombre, QStringLiteral("Courier New"));
    EXPECT_FALSE(RegistroEscrito());
}

TEST_F(ConfigurarPagina, AceptarGuardaTodoYEscribeElRegistro)
{
    {
        auto *d = new frmConfigurarPagina;
        QTest::keyClick(d, Qt::Key_Return);  // Enter presses "Aceptar"
    }
    EXPECT_TRUE(RegistroEscrito());
    EXPECT_EQ(MargenSuperior, 15.0f);
    EXPECT_EQ(Orientacion, 1);
    EXPECT_EQ(TamanoPapel, 1);
    EXPECT_EQ(Alineacion, 2);

    auto *d = new frmConfigurarPagina;
    d->optHorizontal->setChecked(true);
    d->optOficio->setChecked(true);
    d->cboAlineacion->setCurrentIndex(1);
    respuesta = Fuente("Arial");
    d->cmdFormatoFuente_Click();
    d->cmdAceptar_Click();
    EXPECT_EQ(Orientacion, 2);
    EXPECT_EQ(TamanoPapel, 5);
    EXPECT_EQ(Alineacion, 1);
    EXPECT_EQ(FuenteInforme.Nombre, QStringLiteral("Arial"));
    EXPECT_TRUE(FuenteInforme.Cursiva);
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Tamaño")), QStringLiteral("5"));
}

TEST_F(ConfigurarPagina, DialogoDeFuente)
{
    auto *d = new frmConfigurarPagina;
    respuesta = Fuente("Arial");
    d->cmdFormatoFuente_Click();
    EXPECT_EQ(d->FuenteElegida.Nombre, QStringLiteral("Arial"));
    // Opened again, it starts from the accepted font; cancelled, the choice stays.
    respuesta.reset();
    d->cmdFormatoFuente_Click();
    EXPECT_EQ(iniciales, (QStringList{QStringLiteral("Courier New"), QStringLiteral("Courier New")}));
    EXPECT_EQ(d->FuenteElegida.Nombre, QStringLiteral("Arial"));
    QTest::keyClick(d, Qt::Key_Escape);  // Esc presses "Cancelar"
    EXPECT_EQ(FuenteInforme.Nombre, QStringLiteral("Courier New"));
}

TEST_F(ConfigurarPagina, CodigosDesconocidosAbrenOficioYVertical)
{
    TamanoPapel = 3;
    Orientacion = 0;
    auto *d = new frmConfigurarPagina;
    EXPECT_TRUE(d->optOficio->isChecked());
    EXPECT_TRUE(d->optVertical->isChecked());
    d->cmdAceptar_Click();
    EXPECT_EQ(TamanoPapel, 5);
    EXPECT_EQ(Orientacion, 1);
}

TEST_F(ConfigurarPagina, MargenesFueraDeLosLimitesSeMuestranYSeConservan)
{
    // Margins the up-downs (10 to 50 mm) cannot hold, and a font the font
    // dialog does not offer, as a settings file may keep them.
    MargenSuperior = 5;
    MargenInferior = 60;
    MargenIzquierdo = 12.5f;
    MargenDerecho = 0;
    FuenteInforme.Tamano = 14;
    {
        auto *d = new frmConfigurarPagina;
        EXPECT_EQ(d->txtSuperior->text(), QStringLiteral("0.5 cms"));
        EXPECT_EQ(d->txtInferior->text(), QStringLiteral("6.0 cms"));
        EXPECT_EQ(d->txtIzquierdo->text(), QStringLiteral("1.3 cms"));
        EXPECT_EQ(d->txtDerecho->text(), QStringLiteral("0.0 cms"));
        EXPECT_EQ(d->updSuperior->Value(), 10);
        EXPECT_EQ(d->updInferior->Value(), 50);
        // The drawing shows the stored margins: the first line 5 mm below
        // the top of the letter page.
        EXPECT_EQ(d->Dibujo().lineas[0].y1(), 279 / 2.0 - 5);
        // The down key at the lower limit changes nothing.
        QTest::keyClick(d->txtSuperior, Qt::Key_Down);
        EXPECT_EQ(d->txtSuperior->text(), QStringLiteral("0.5 cms"));
        EXPECT_EQ(MargenSuperior, 5.0f);
        // "Aceptar" without changes keeps every margin as it was.
        d->cmdAceptar_Click();
    }
    EXPECT_EQ(MargenSuperior, 5.0f);
    EXPECT_EQ(MargenInferior, 60.0f);
    EXPECT_EQ(MargenIzquierdo, 12.5f);
    EXPECT_EQ(MargenDerecho, 0.0f);
    EXPECT_EQ(FuenteInforme.Tamano, 14.0f);
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Superior")), QStringLiteral("5"));

    // A moved up-down gives its margin from its limit on.
    auto *d = new frmConfigurarPagina;
    QTest::keyClick(d->txtSuperior, Qt::Key_Up);
    QTest::keyClick(d->txtInferior, Qt::Key_Down);
    EXPECT_EQ(d->txtSuperior->text(), QStringLiteral("1.1 cms"));
    EXPECT_EQ(d->txtInferior->text(), QStringLiteral("4.9 cms"));
    d->cmdAceptar_Click();
    EXPECT_EQ(MargenSuperior, 11.0f);
    EXPECT_EQ(MargenInferior, 49.0f);
    EXPECT_EQ(MargenIzquierdo, 12.5f);
    EXPECT_EQ(MargenDerecho, 0.0f);
}

TEST_F(ConfigurarPagina, ElMenuArchivoAbreElDialogoModal)
{
    RegistrarImpresion();
    auto *mdi = new mdiTesmora;
    mdi->show();
    mdi->Actualizar();
    QAction *accion = mdi->Accion(QStringLiteral("mnuArchivoConfigurarPagina"));
    ASSERT_TRUE(accion);
    EXPECT_TRUE(accion->isEnabled());
    QString caption;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        for (Formulario *f : Formulario::Formularios())
            if (auto *d = qobject_cast<frmConfigurarPagina *>(f)) {
                caption = d->Caption();
                modal = d->isModal();
                d->cmdCancelar->click();
            }
    });
    accion->trigger();  // returns when the dialog is closed
    EXPECT_EQ(caption, QStringLiteral("Configurar página para impresión"));
    EXPECT_TRUE(modal);
    mdiTesmora::ServiciosRegistrados() = {};
    delete mdi;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ConfigurarPagina, TheRealFontDialogOpensOnTheReportFontAndKeepsItsNameWhenAcceptedUnchanged)
{
    // The font dialog as the button opens it; each run answers it as a user
    // does, once it is up.
    frmConfigurarPagina::ElegirFuente() = &frmConfigurarPagina::DialogoDelSistema;
    const auto responder = [](const std::function<void(SelectorFuente *)> &f) {
        QTimer::singleShot(0, [f] {
            auto *s = qobject_cast<SelectorFuente *>(QApplication::activeModalWidget());
            ASSERT_TRUE(s);
            f(s);
        });
    };
    FuenteInforme = DatosFuente{QStringLiteral("Courier New"), 11, false, true};
    QString cara, tamano;
    {
        auto *d = new frmConfigurarPagina;
        responder([&](SelectorFuente *s) {
            cara = s->txtFuente->text();
            tamano = s->txtTamano->text();
            s->cmdAceptar->click();
        });
        d->cmdFormatoFuente->click();
        d->cmdAceptar->click();
    }
    EXPECT_EQ(cara, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(tamano, QStringLiteral("11"));
    EXPECT_EQ(FuenteInforme.Nombre, QStringLiteral("Courier New"));
    EXPECT_EQ(FuenteInforme.Tamano, 11.0f);
    EXPECT_TRUE(FuenteInforme.Cursiva);
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Fuente.Nombre")),
              QStringLiteral("Courier New"));

    // A size typed outside 8 to 12 is refused and nothing changes silently:
    // the dialog stays open until it is cancelled, and the stored size stays.
    Guion::Limpiar();
    Guion::Activar(true);
    FuenteInforme.Tamano = 14;
    {
        auto *d = new frmConfigurarPagina;
        bool abierto = false;
        responder([&](SelectorFuente *s) {
            s->txtTamano->setText(QStringLiteral("16"));
            s->cmdAceptar->click();
            abierto = s->isVisible();
            s->cmdCancelar->click();
        });
        d->cmdFormatoFuente->click();
        EXPECT_TRUE(abierto);
        EXPECT_EQ(d->FuenteElegida.Tamano, 14.0f);
        d->cmdAceptar->click();
    }
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("El tamaño debe estar entre 8 y 12 puntos.")});
    EXPECT_EQ(FuenteInforme.Tamano, 14.0f);
    Guion::Limpiar();
}
