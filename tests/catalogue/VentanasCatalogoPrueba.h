#pragma once
// What the window tests of the catalogue share: a stand-in input window that
// asks the catalogue for a finish, and a fixture with the main window, the
// catalogue's windows registered and a copy of the database as the program's
// database.
#include "BaseDePrueba.h"

#include "catalogue/RegistroCatalogo.h"
#include "catalogue/frmConsultarMateriales.h"
#include "catalogue/frmInsertarMaterial.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/Mensajes.h"
#include "shell/Estado.h"
#include "shell/Interfaces.h"
#include "shell/Ventanas.h"
#include "shell/mdiTesmora.h"
#include "units/classUnidades.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QPair>
#include <QTest>

// An input window with only what the catalogue uses: its value boxes by
// number, and the clearing of the catalogue's caller when it closes.
class VentanaDatosDePrueba : public Formulario, public IVentanaDatos {
public:
    VentanaDatosDePrueba() : Formulario(nullptr, true)
    {
        setObjectName(QStringLiteral("frmDatosEntradaSuperficiesPlanas"));
        setCaption(QStringLiteral("Datos de prueba"));
    }
    QString FileName() const override { return {}; }
    void setFileName(const QString &) override {}
    std::int32_t FileState() const override { return 0; }
    void setFileState(std::int32_t) override {}
    std::int32_t TipoAnalisis() const override { return 1; }
    void setTipoAnalisis(std::int32_t) override {}
    classUnidades &Unit() override { return unidades_; }
    bool ValidarDatos() override { return true; }
    void ShowVariables() override {}
    void Activar() override {}
    QString MaterialSA() const override { return {}; }
    void setEtiquetaProducto(const QString &) override {}
    QString TextoValor(int indice) const override { return textos.value(indice); }
    void setTextoValor(int indice, const QString &texto) override
    {
        textos[indice] = texto;
        recibidos.append({indice, texto});
    }

    // The "C&onsultar" button of a finish row: the catalogue is told who asks
    // and for which box before it is shown.
    frmConsultarMateriales *ConsultarMaterial(std::int16_t indice)
    {
        auto *catalogo =
            dynamic_cast<frmConsultarMateriales *>(modTesmora::VentanaUnica(QStringLiteral("frmConsultarMateriales")));
        if (!catalogo)
            return nullptr;
        catalogo->setFrmDestino(this);
        catalogo->setIndice(indice);
        if (!catalogo->ShowAll())
            catalogo->setShowAll(true);
        catalogo->Mostrar();
        return catalogo;
    }

    QMap<int, QString> textos;
    QList<QPair<int, QString>> recibidos;

protected:
    void Unload(bool &) override
    {
        if (auto *c = dynamic_cast<IVentanaCatalogo *>(modTesmora::BuscarVentana(QStringLiteral("frmConsultarMateriales"))))
            if (c->frmDestino() == this)
                c->setFrmDestino(nullptr);
    }

private:
    classUnidades unidades_;
};

namespace prueba {

class VentanasCatalogo : public BaseDePrueba {
protected:
    void SetUp() override
    {
        BaseDePrueba::SetUp();
        modTesmora::ArchivoBaseDatos = archivo_;
        modTesmora::BaseDatosDisponible = true;
        Guion::Limpiar();
        RegistrarVentanasCatalogo();
        mdi = new mdiTesmora;
        mdi->show();
        Procesar();
    }
    void TearDown() override
    {
        for (Formulario *f : Formulario::Formularios())
            f->DescargarSinPreguntar();
        delete mdi;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Guion::Limpiar();
    }

    // Lets queued work run: Tab presses, grid refreshes, deferred deletes.
    static void Procesar()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void Menu(const char *accion)
    {
        if (auto *herramientas = mdi->findChild<QMenu *>(QStringLiteral("mnuHerramientas")))
            emit herramientas->aboutToShow();
        QAction *a = mdi->Accion(QString::fromLatin1(accion));
        ASSERT_TRUE(a && a->isEnabled()) << accion;
        a->trigger();
        Procesar();
    }
    frmConsultarMateriales *VentanaCatalogo() const
    {
        return dynamic_cast<frmConsultarMateriales *>(modTesmora::BuscarVentana(QStringLiteral("frmConsultarMateriales")));
    }
    frmInsertarMaterial *VentanaEditor() const
    {
        return dynamic_cast<frmInsertarMaterial *>(modTesmora::BuscarVentana(QStringLiteral("frmInsertarMaterial")));
    }
    frmConsultarMateriales *AbrirCatalogo()
    {
        Menu("mnuHConsultarMaterial");
        return VentanaCatalogo();
    }
    frmInsertarMaterial *AbrirEditor()
    {
        Menu("mnuHInsertarMaterial");
        return VentanaEditor();
    }

    // The codes the list shows, in order.
    static QList<int> Listados(frmConsultarMateriales *c)
    {
        QList<int> codigos;
        const GridModel *g = c->MSFG();
        for (int r = 1; r < g->Rows(); ++r)
            codigos.append(g->TextMatrix(r, 0).toInt());
        return codigos;
    }
    // Selects the rows from `desde` to `hasta` as the user does on screen.
    static void Seleccionar(frmConsultarMateriales *c, int desde, int hasta)
    {
        c->MSFG()->select(desde, 1, hasta, 3);
        c->MSFGResultados()->refresh();
    }
    // The row that shows a code.
    static int FilaDe(frmConsultarMateriales *c, int codigo)
    {
        const GridModel *g = c->MSFG();
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0).toInt() == codigo)
                return r;
        return -1;
    }

    mdiTesmora *mdi = nullptr;
};

}  // namespace prueba
