#pragma once
// A copy of the built materials database for each test, with a plain SQLite
// connection of the test's own to reshape the pipe table independently of
// the code under test.
#include "common/CopiaBaseDatos.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <ostream>

inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }

namespace prueba {

class BaseTubosPrueba : public CopiaBaseDatos {
protected:
    // Runs statements on the copy; a failure fails the test.
    void Sql(const QString &sql)
    {
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(archivo_).constData(), &h, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        char *error = nullptr;
        const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "?") << " en " << sql.toStdString();
        sqlite3_free(error);
        sqlite3_close(h);
    }
};

}  // namespace prueba
