#pragma once
// Faults of the file system for tests, on real files: a limit on the size of
// the files this process writes (a write beyond it fails as on a full disk),
// a small file system that can be filled up, and the permissions of files and
// folders applying to a test run as root.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace prueba {

// While it lives, a write of this process beyond `bytes` of a file fails
// (EFBIG) instead of writing.
class LimiteTamanoArchivo {
public:
    explicit LimiteTamanoArchivo(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        activo_ = ::getrlimit(RLIMIT_FSIZE, &antes_) == 0;
        rlimit nuevo = antes_;
        nuevo.rlim_cur = bytes;
        activo_ = activo_ && ::setrlimit(RLIMIT_FSIZE, &nuevo) == 0;
    }
    ~LimiteTamanoArchivo()
    {
        if (activo_)
            ::setrlimit(RLIMIT_FSIZE, &antes_);
    }
    bool Activo() const { return activo_; }

private:
    rlimit antes_{};
    bool activo_ = false;
};

// While it lives, the permissions of files and folders apply to this thread
// even when it runs as root (the capabilities that override them are set
// aside). Aplican() is false when that cannot be done.
class SinPrivilegiosDeArchivos {
public:
    SinPrivilegiosDeArchivos()
    {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_capget, &cabecera_, antes_) != 0)
            return;
        __user_cap_data_struct nuevo[2];
        std::memcpy(nuevo, antes_, sizeof nuevo);
        for (int c : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            nuevo[c / 32].effective &= ~(1u << (c % 32));
        activo_ = ::syscall(SYS_capset, &cabecera_, nuevo) == 0;
    }
    ~SinPrivilegiosDeArchivos()
    {
        if (activo_)
            ::syscall(SYS_capset, &cabecera_, antes_);
    }
    bool Aplican() const { return ::geteuid() != 0 || activo_; }

private:
    __user_cap_header_struct cabecera_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct antes_[2]{};
    bool activo_ = false;
};

// A small file system of its own at `carpeta` (root only; Montado() false
// otherwise), unmounted at the end.
class SistemaPequeno {
public:
    SistemaPequeno(const QString &carpeta, int kilobytes) : carpeta_(carpeta)
    {
        QDir().mkpath(carpeta);
        const QByteArray opciones = "size=" + QByteArray::number(kilobytes) + "k";
        montado_ = ::mount("tmpfs", QFile::encodeName(carpeta).constData(), "tmpfs", 0, opciones.constData()) == 0;
    }
    ~SistemaPequeno()
    {
        if (montado_)
            ::umount2(QFile::encodeName(carpeta_).constData(), MNT_DETACH);
    }
    bool Montado() const { return montado_; }
    // Fills what is left of it with one file.
    void Llenar() const
    {
        QFile f(carpeta_ + QStringLiteral("/relleno"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray bloque(4096, 'r');
        while (f.write(bloque) > 0) {
        }
        // The last partial block.
        while (f.write(bloque.left(1)) > 0) {
        }
    }

private:
    QString carpeta_;
    bool montado_ = false;
};

}  // namespace prueba
