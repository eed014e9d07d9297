#pragma once
// A fixture with a copy of the built materials database in a folder of the
// test's own (archivo_), writable by the owner, so a test may change it freely.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace prueba {

class CopiaBaseDatos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta_.isValid());
        archivo_ = carpeta_.filePath(QStringLiteral("Tesmora.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TESMORA_BIN_DIR "/BD/Tesmora.db"), archivo_))
            << "build the target tesmora_database first";
        QFile::setPermissions(archivo_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QTemporaryDir carpeta_;
    QString archivo_;
};

}  // namespace prueba
