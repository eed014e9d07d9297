#pragma once
// A copy of the built materials database for each test, and a plain SQLite
// connection of the test's own to shape the table and look at it, independent
// of the code under test.
#include "common/CopiaBaseDatos.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include <ostream>

// Texts in failure messages as texts.
inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }

namespace prueba {

// A plain connection to a database file, for setting tables up, holding locks
// and reading rows back.
class SqlDirecto {
public:
    explicit SqlDirecto(const QString &archivo)
    {
        sqlite3_open_v2(QFile::encodeName(archivo).constData(), &h_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~SqlDirecto() { sqlite3_close(h_); }
    SqlDirecto(const SqlDirecto &) = delete;
    SqlDirecto &operator=(const SqlDirecto &) = delete;

    // Runs statements; false (with the message in the test output) on failure.
    bool Ejecutar(const QString &sql)
    {
        char *error = nullptr;
        const int rc = sqlite3_exec(h_, sql.toUtf8().constData(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK)
            ADD_FAILURE() << "SQL directo: " << (error ? error : "?") << " en " << sql.toStdString();
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }

    // The codes of the table, ascending.
    QList<int> Codigos()
    {
        QList<int> codigos;
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(h_, "SELECT Codigo FROM Emisividad ORDER BY Codigo", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            codigos.append(sqlite3_column_int(s, 0));
        sqlite3_finalize(s);
        return codigos;
    }

    struct Fila {
        QString Descripcion;
        double Emisividad = 0;
        std::optional<double> Temperatura;
    };
    // The row of a code, as stored.
    std::optional<Fila> Leer(int codigo)
    {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(h_, "SELECT Descripcion, Emisividad, Temperatura FROM Emisividad WHERE Codigo = ?", -1, &s,
                           nullptr);
        sqlite3_bind_int(s, 1, codigo);
        std::optional<Fila> fila;
        if (sqlite3_step(s) == SQLITE_ROW) {
            fila = Fila{};
            fila->Descripcion = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
            fila->Emisividad = sqlite3_column_double(s, 1);
            if (sqlite3_column_type(s, 2) != SQLITE_NULL)
                fila->Temperatura = sqlite3_column_double(s, 2);
        }
        sqlite3_finalize(s);
        return fila;
    }

private:
    sqlite3 *h_ = nullptr;
};

inline QList<int> Intervalo(int desde, int hasta)
{
    QList<int> r;
    for (int i = desde; i <= hasta; ++i)
        r.append(i);
    return r;
}

// The built database copied into a folder of the test's own.
using BaseDePrueba = CopiaBaseDatos;

// While it lives, this thread obeys file permissions even when it runs as
// root (whose override capabilities are dropped from the thread and given
// back afterwards), so a read-only file is read-only for it.
class ObedecerPermisos {
public:
    ObedecerPermisos()
    {
        if (geteuid() != 0 || syscall(SYS_capget, &cabecera_, antes_) != 0)
            return;
        __user_cap_data_struct ahora[2];
        std::memcpy(ahora, antes_, sizeof ahora);
        ahora[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        cambiado_ = syscall(SYS_capset, &cabecera_, ahora) == 0;
    }
    ~ObedecerPermisos()
    {
        if (cambiado_)
            syscall(SYS_capset, &cabecera_, antes_);
    }
    ObedecerPermisos(const ObedecerPermisos &) = delete;
    ObedecerPermisos &operator=(const ObedecerPermisos &) = delete;

private:
    __user_cap_header_struct cabecera_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct antes_[2]{};
    bool cambiado_ = false;
};

}  // namespace prueba
