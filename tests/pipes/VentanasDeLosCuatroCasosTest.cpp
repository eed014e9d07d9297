// What the input and results windows of the four cases (hot and cold, flat
// and pipe) have alike, one table each:
//   - activating an input window filled from a project data file (FileState
//     1) or just saved (3) keeps its state, also with the focus in a
//     finish-code box, where activation repeats the finish lookup; closing it
//     then asks nothing;
//   - the fonts: value boxes and results grids in Courier New 9.75 pt, the
//     status line and the results buttons in the dialog face, 8.25 pt (the
//     status line bold); the pipe results logo 5055 × 960 twips;
//   - the results windows open wide enough for every row label of their grid
//     (none cut, none needing the grid's tooltip) and still fit the MDI area
//     of a 1024 × 768 screen.
#include "EntornoVentanasTuberias.h"

#include "flat/frmDatosEntradaSuperficiesPlanas.h"
#include "flat/frmDatosEntradaSuperficiesPlanasFrio.h"
#include "flat/frmResultadosSuperficiesPlanas.h"
#include "flat/frmResultadosSuperficiesPlanasFrio.h"
#include "pipes/frmDatosEntradaSuperficiesCilindricas.h"
#include "pipes/frmDatosEntradaSuperficiesCilindricasFrio.h"
#include "pipes/frmResultadosSuperficiesCilindricas.h"
#include "pipes/frmResultadosSuperficiesCilindricasFrio.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/Twips.h"
#include "shell/ComandosArchivo.h"
#include "shell/Identidad.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <vector>

using prueba::EntornoVentanasTuberias;

namespace {

class VentanasDeLosCuatroCasos : public EntornoVentanasTuberias {
protected:
    // The newest loaded window of a class.
    static frmDatosEntradaBase *Ultima(const QString &clase)
    {
        frmDatosEntradaBase *ultima = nullptr;
        for (Formulario *f : Formulario::Formularios())
            if (f->objectName() == clase)
                ultima = dynamic_cast<frmDatosEntradaBase *>(f);
        return ultima;
    }
};

// A font as the window designs give it: face, size in points, bold.
void EsperarFuente(const QFont &f, const char *familia, qreal puntos, bool negrita, const std::string &donde)
{
    EXPECT_EQ(f.family(), QString::fromLatin1(familia)) << donde;
    EXPECT_DOUBLE_EQ(f.pointSizeF(), puntos) << donde;
    EXPECT_EQ(f.bold(), negrita) << donde;
}

}  // namespace

TEST_F(VentanasDeLosCuatroCasos, AWindowFromAFileOrJustSavedKeepsItsStateOnActivationAndClosesWithoutAsking)
{
    // The project data files of the file tests, one per input window, and
    // the window's finish-code boxes.
    struct Caso {
        const char *archivo;
        const char *clase;
        std::vector<int> codigos;
    };
    const Caso casos[] = {
        {"plana_caliente.tsd", "frmDatosEntradaSuperficiesPlanas", {5, 7}},
        {"plana_fria.tsd", "frmDatosEntradaSuperficiesPlanasFrio", {8, 10}},
        {"cilindrica_caliente.tsd", "frmDatosEntradaSuperficiesCilindricas", {6}},
        {"cilindrica_fria.tsd", "frmDatosEntradaSuperficiesCilindricasFrio", {9}},
    };
    modTesmora::PreguntarAntesDeCerrarVentana = true;
    // Copies: a window that wrongly counts as changed must not save over the
    // shared files.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Caso &c : casos) {
        const QString ruta = dir.filePath(QString::fromLatin1(c.archivo));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TESMORA_FIXTURES "/../../shell/fixtures/") + QString::fromLatin1(c.archivo),
                                ruta));
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
        for (const std::int32_t estado : {1, 3}) {
            const std::string caso = std::string(c.clase) + ", FileState " + std::to_string(estado);
            Guion::Limpiar();
            Guion::Responder(vb::vbCancel);  // should the save prompt come, the file stays as it is
            ASSERT_TRUE(modTesmora::AbrirArchivo(ruta)) << caso << ": " << Guion::Textos().join(u'|').toStdString();
            frmDatosEntradaBase *v = Ultima(QString::fromLatin1(c.clase));
            ASSERT_TRUE(v) << caso;
            ASSERT_EQ(v->FileState(), 1) << caso;
            if (estado == 3)
                v->setFileState(3);  // as a save leaves it

            for (int codigo : c.codigos) {
                v->txtValor(codigo)->setFocus();
                v->Activar();
                EXPECT_EQ(v->FileState(), estado) << caso << ", code box " << codigo;
            }
            const bool cerrada = v->Descargar();
            EXPECT_TRUE(cerrada) << caso;
            EXPECT_TRUE(Guion::Mostrados().isEmpty()) << caso << ": " << Guion::Textos().join(u'|').toStdString();
            if (!cerrada)
                v->DescargarSinPreguntar();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(VentanasDeLosCuatroCasos, InputBoxesInCourierNewAndTheStatusLineInTheBoldDialogFace)
{
    const std::function<frmDatosEntradaBase *()> ventanas[] = {
        [] { return new frmDatosEntradaSuperficiesPlanas; },
        [] { return new frmDatosEntradaSuperficiesPlanasFrio; },
        [] { return new frmDatosEntradaSuperficiesCilindricas; },
        [] { return new frmDatosEntradaSuperficiesCilindricasFrio; },
    };
    for (const auto &nueva : ventanas) {
        frmDatosEntradaBase *v = nueva();
        const std::string clase = v->objectName().toStdString();
        for (int i = 1; i <= v->Tabla().NumeroCajas(); ++i)
            EsperarFuente(v->txtValor(i)->font(), "Courier New", 9.75, false, clase + ", box " + std::to_string(i));
        EsperarFuente(v->lblEstado()->font(), "Arial", 8.25, true, clase + ", status line");
        v->DescargarSinPreguntar();
    }
}

TEST_F(VentanasDeLosCuatroCasos, ResultsGridsInCourierNewButtonsInTheDialogFaceAndThePipeLogo)
{
    struct Caso {
        std::function<frmResultadosBase *()> nueva;
        int anchoLogo, altoLogo;  // twips; 0 where the design leaves it open
        bool botones1700x360;     // the buttons' size, where the design gives it
    };
    const Caso casos[] = {
        {[] { return new frmResultadosSuperficiesPlanas; }, 0, 0, false},
        {[] { return new frmResultadosSuperficiesPlanasFrio; }, 0, 960, true},
        {[] { return new frmResultadosSuperficiesCilindricas; }, 5055, 960, true},
        {[] { return new frmResultadosSuperficiesCilindricasFrio; }, 5055, 960, true},
    };
    for (const Caso &c : casos) {
        frmResultadosBase *r = c.nueva();
        const std::string clase = r->objectName().toStdString();
        EsperarFuente(r->MSFG()->Font(), "Courier New", 9.75, false, clase + ", grid");
        EsperarFuente(r->VistaMSFG()->font(), "Courier New", 9.75, false, clase + ", grid view");
        // Texts are measured on the window in the grid's font.
        EsperarFuente(r->font(), "Courier New", 9.75, false, clase + ", window");
        std::vector<QPushButton *> botones = {r->cmdCancelar(), r->cmdInformeTecnico(), r->cmdConceptosTecnicos()};
        if (r->cmdAnalisisEconomico())
            botones.push_back(r->cmdAnalisisEconomico());
        for (QPushButton *b : botones) {
            EsperarFuente(b->font(), "Arial", 8.25, false, clase + ", " + b->objectName().toStdString());
            if (c.botones1700x360)
                EXPECT_EQ(b->size(), QSize(TwipsAPixeles(1700), TwipsAPixeles(360))) << clase;
        }
        QLabel *logo = r->findChild<QLabel *>(QStringLiteral("picLogo"));
        ASSERT_TRUE(logo) << clase;
        if (c.anchoLogo)
            EXPECT_EQ(logo->width(), TwipsAPixeles(c.anchoLogo)) << clase;
        if (c.altoLogo)
            EXPECT_EQ(logo->height(), TwipsAPixeles(c.altoLogo)) << clase;
        r->DescargarSinPreguntar();
    }
}

TEST_F(VentanasDeLosCuatroCasos, ResultsWindowsOpenWithEveryRowLabelWholeAndFitA1024x768Screen)
{
    // The main window as a 1024 × 768 screen holds it maximized: the window
    // manager's title bar and borders (30 pixels at most) come off the
    // screen's height; menu, toolbar and status bar come off the MDI area.
    mdi->resize(1024, 768 - 30);
    QApplication::processEvents();
    const std::array<QString, 3> f3 = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};
    const std::array<QString, 5> f5 = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F"),
                                       QStringLiteral("°F"), QStringLiteral("°F")};
    const QString aluminio = QStringLiteral("LÁMINA DE ALUMINIO");
    const QString acero = QStringLiteral("ACERO AL CARBONO OXIDADO");
    struct Caso {
        std::function<frmResultadosBase *()> nueva;
        std::int32_t tipo;
        std::function<bool(frmResultadosBase *)> calcular;
    };
    const Caso casos[] = {
        {[] { return new frmResultadosSuperficiesPlanas; }, 1,
         [&](frmResultadosBase *r) {
             return static_cast<frmResultadosSuperficiesPlanas *>(r)->RealizarCalculosSP(400, 212, 80, f3, 0, 0.03, 0.8,
                                                                                         17, 1, aluminio, acero);
         }},
        {[] { return new frmResultadosSuperficiesPlanasFrio; }, 13,
         [&](frmResultadosBase *r) {
             return static_cast<frmResultadosSuperficiesPlanasFrio *>(r)->RealizarCalculosSPFrio(
                 -4, 51, 86, 0, false, 50, f5, 5, 0, false, 0.16, 17, 0.03, aluminio, 1, 0.8, acero);
         }},
        {[] { return new frmResultadosSuperficiesCilindricas; }, 8,
         [&](frmResultadosBase *r) {
             double D = 2;
             return static_cast<frmResultadosSuperficiesCilindricas *>(r)->RealizarCalculosSC(400, 120, 80, f3, 0, D,
                                                                                              17, 0.03, aluminio);
         }},
        {[] { return new frmResultadosSuperficiesCilindricasFrio; }, 14,
         [&](frmResultadosBase *r) {
             return static_cast<frmResultadosSuperficiesCilindricasFrio *>(r)->RealizarCalculosSCFrio(
                 20, 61, 80, 0, false, 60, f5, 0, 0, false, 0.16, 17, 0.03, aluminio, 2);
         }},
    };
    QMdiArea *area = Formulario::AreaMdi();
    ASSERT_TRUE(area);
    for (const Caso &c : casos) {
        frmResultadosBase *r = c.nueva();
        const std::string clase = r->objectName().toStdString();
        modTesmora::NumerarVentana(r, r->Caption());
        r->setTipoAnalisis(c.tipo);
        r->Mostrar();
        Guion::Limpiar();
        ASSERT_TRUE(c.calcular(r)) << clase << ": " << Guion::Textos().join(u'|').toStdString();
        QApplication::processEvents();

        // At the opening size no label of column 0 is cut: hovering one never
        // shows it as the tooltip; a finish row keeps the finish's name.
        GridModel *g = r->MSFG();
        int cortadas = 0, materiales = 0;
        for (int fila = 0; fila < g->Rows(); ++fila) {
            if (g->MergeRow(fila))
                continue;
            const QString etiqueta = g->TextMatrix(fila, 0);
            emit r->VistaMSFG()->mouseMovedOver(fila, 0);
            const QString ayuda = r->VistaMSFG()->viewport()->toolTip();
            if (ayuda == etiqueta) {
                ++cortadas;
                ADD_FAILURE() << clase << ": row " << fila << " \"" << etiqueta.toStdString() << "\" is cut";
            }
            if (etiqueta.startsWith(QStringLiteral("Material"))) {
                ++materiales;
                EXPECT_EQ(ayuda, etiqueta + QStringLiteral(": ") + aluminio) << clase << ", row " << fila;
            }
        }
        EXPECT_EQ(cortadas, 0) << clase;
        EXPECT_EQ(materiales, (g->Rows() - 2) / 17) << clase;

        // The window with its frame and title bar fits the MDI area.
        QMdiSubWindow *sub = r->Subventana();
        ASSERT_TRUE(sub) << clase;
        EXPECT_LE(sub->width(), area->viewport()->width()) << clase;
        EXPECT_LE(sub->height(), area->viewport()->height()) << clase;
        r->DescargarSinPreguntar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
