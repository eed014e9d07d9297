#pragma once
// What the flat window tests share: the main window (the MDI area the input
// and results windows live in), a copy of the built materials database as the
// program's database, the options at known values, the flat windows
// registered, and cleanup of every window a test opened.
#include "flat/RegistroPlanas.h"
#include "platform/Formulario.h"
#include "platform/Mensajes.h"
#include "shell/Estado.h"
#include "shell/mdiTesmora.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }

namespace prueba {

class EntornoVentanasPlanas : public ::testing::Test {
protected:
    void SetUp() override
    {
        Guion::Limpiar();
        ASSERT_TRUE(dir_.isValid());
        const QString copia = dir_.filePath(QStringLiteral("Tesmora.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TESMORA_BIN_DIR "/BD/Tesmora.db"), copia));
        QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
        archivoAntes_ = modTesmora::ArchivoBaseDatos;
        modTesmora::ArchivoBaseDatos = copia;
        modTesmora::BaseDatosDisponible = true;
        modTesmora::LeerEmisividadBD = true;
        modTesmora::ConversionAutomatica = false;
        modTesmora::PreguntarAntesDeCerrarVentana = false;
        modTesmora::LlenarColores();
        RegistrarVentanasPlanas();
        mdi = new mdiTesmora;
        mdi->resize(1100, 800);
        mdi->show();
        QApplication::setActiveWindow(mdi);
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
    }

    void TearDown() override
    {
        for (Formulario *f : Formulario::Formularios())
            f->DescargarSinPreguntar();
        delete mdi;
        mdi = nullptr;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modTesmora::ArchivoBaseDatos = archivoAntes_;
        modTesmora::ConversionAutomatica = false;
        modTesmora::LeerEmisividadBD = false;
        modTesmora::PreguntarAntesDeCerrarVentana = false;
        Guion::Limpiar();
    }

    // The loaded windows of a class, in load order.
    template <typename T>
    static QList<T *> Ventanas()
    {
        QList<T *> lista;
        for (Formulario *f : Formulario::Formularios())
            if (auto *v = dynamic_cast<T *>(f))
                lista.append(v);
        return lista;
    }

    mdiTesmora *mdi = nullptr;

private:
    QTemporaryDir dir_;
    QString archivoAntes_;
};

}  // namespace prueba
