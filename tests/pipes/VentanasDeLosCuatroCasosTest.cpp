// What the input and results windows of the four cases (hot and cold, flat
// and pipe) have alike, one table each:
//   - activating an input window filled from a project data file (FileState
//     1) or just saved (3) keeps its state, also with the focus in a
//     finish-code box, where activation repeats the finish lookup; closing it
//     then asks nothing;
//   - the fonts: value boxes and results grids in Courier New 9.75 pt, the
//     status line and the results buttons in the dialog face, 8.25 pt (the
//     status line bold); the pipe results logo 5055 × 960 twips.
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

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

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
