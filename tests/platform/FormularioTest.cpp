/*
 * Tests for Formulario's listing and closing, and for Configuracion's stored settings. A subclass
 * counts its QueryUnload and Unload calls, so the tests can see which handlers Descargar and
 * DescargarSinPreguntar run, and whether a cancel from QueryUnload keeps the form open. A form is
 * only gone after the deferred-delete events are sent, which is why each test delivers them before
 * checking the QPointer. The MDI test gives Formulario a local area with setAreaMdi and sets it
 * back to null before that area is destroyed.
 */
#include "platform/Configuracion.h"
#include "platform/Formulario.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <gtest/gtest.h>

namespace {
// QueryUnload copies cancelar into cancel, so a new instance refuses to close until cancelar is
// cleared.
class VentanaQueNoCierra : public Formulario {
public:
    using Formulario::Formulario;
    bool cancelar = true;
    int consultas = 0;
    int descargas = 0;

protected:
    void QueryUnload(bool &cancel, MotivoCierre) override
    {
        ++consultas;
        cancel = cancelar;
    }
    void Unload(bool &) override { ++descargas; }
};
}  // namespace

TEST(Formulario, LoadOrderAndClosingHandlers)
{
    QPointer<VentanaQueNoCierra> a = new VentanaQueNoCierra;
    QPointer<VentanaQueNoCierra> b = new VentanaQueNoCierra;
    // Formularios() lists forms in the order they were made, so the two made just above are its
    // last two entries.
    const auto lista = Formulario::Formularios();
    ASSERT_GE(lista.size(), 2);
    EXPECT_EQ(lista[lista.size() - 2], a.data());
    EXPECT_EQ(lista.last(), b.data());
    a->Mostrar();
    EXPECT_FALSE(a->Descargar());
    EXPECT_EQ(a->consultas, 1);
    EXPECT_EQ(a->descargas, 0);
    a->cancelar = false;
    EXPECT_TRUE(a->Descargar());
    EXPECT_EQ(a->descargas, 1);
    // Descargar only schedules the deletion; the QPointer turns null once the deferred deletes are
    // delivered.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    b->DescargarSinPreguntar();  // no handler runs
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
}

TEST(Formulario, MdiChildrenLiveInTheArea)
{
    QMdiArea area;
    area.show();
    Formulario::setAreaMdi(&area);
    QPointer<Formulario> f = new Formulario(nullptr, true);
    f->setCaption(QStringLiteral("Hija [1]"));
    f->setTag(QStringLiteral("1"));
    f->Mostrar();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList()[0]->windowTitle(), QStringLiteral("Hija [1]"));
    EXPECT_TRUE(f->Descargar());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // Reset before the local area goes out of scope.
    Formulario::setAreaMdi(nullptr);
}

TEST(Configuracion, KeysAsGivenUnderTheApplicationTitle)
{
    Configuracion::SaveSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Tamaño"), QStringLiteral("5"));
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Tamaño")), QStringLiteral("5"));
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Nada"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_TRUE(Configuracion::Archivo().contains(QStringLiteral("Tesmora - Cálculo de Aislamiento Óptimo")));
    Configuracion::DeleteSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Tamaño"));
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Tamaño")), QString());
}
