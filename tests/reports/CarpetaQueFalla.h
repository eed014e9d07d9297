#pragma once
// Printing to a PDF file in a folder whose files cannot grow, with an old
// PDF of that name already there: the printer dialog is replaced by one that
// chooses the PDF file, and the program's own printing job writes it.
#include "common/Privilegios.h"
#include "reports/ImpresionDocumento.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

#include "platform/Mensajes.h"

namespace prueba {

// The print jobs go to the PDF file `ruta`, written by the program's job.
inline void ImprimirEnPdf(const QString &ruta)
{
    auto &s = modImprimir::ServiciosDeImpresora();
    s.Dialogo = [ruta](QPrinter &impresora) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(ruta);
        return true;
    };
    s.Trabajo = modImprimir::ServiciosImpresoraDelSistema().Trabajo;
}

// A folder holding the file `nombre` with the bytes `viejo`, whose files
// cannot grow while this lives: a small file system filled up (Lleno, root
// only) or a limit on the size of the files this process writes (Limitado).
class CarpetaQueFalla {
public:
    enum Modo { Lleno, Limitado };

    CarpetaQueFalla(Modo modo, const QString &carpeta, const QString &nombre, const QByteArray &viejo)
        : modo_(modo), carpeta_(carpeta), ruta_(carpeta + u'/' + nombre)
    {
        QDir().mkpath(carpeta);
        if (modo == Lleno && !disco_.emplace(carpeta, 64).Montado())
            return;
        QFile f(ruta_);
        if (!f.open(QIODevice::WriteOnly) || f.write(viejo) != viejo.size())
            return;
        f.close();
        if (modo == Lleno)
            disco_->Llenar();
        else if (!limite_.emplace(viejo.size() + 1024).Activo())
            return;
        disponible_ = true;
    }

    // False when the fault cannot be made here.
    bool Disponible() const { return disponible_; }
    QString Ruta() const { return ruta_; }
    // The description of the error the program reports.
    QString Causa() const
    {
        return modo_ == Lleno ? QStringLiteral("Disco lleno") : QStringLiteral("Error de E/S de dispositivo");
    }
    QByteArray Contenido() const
    {
        QFile f(ruta_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The files of the folder, the filler left out.
    QStringList Archivos() const
    {
        QStringList a = QDir(carpeta_).entryList(QDir::Files | QDir::Hidden);
        a.removeAll(QStringLiteral("relleno"));
        return a;
    }

private:
    Modo modo_;
    QString carpeta_, ruta_;
    std::optional<SistemaPequeno> disco_;
    std::optional<LimiteTamanoArchivo> limite_;
    bool disponible_ = false;
};

// Prints a document (`imprimir`) to the PDF file `nombre` under `base`,
// where an old PDF of that name lies, with the disk failing in each way: the
// old file must stay as it was, no other file be left, and the user be told
// once, in the print-error message, with the cause. A fault that cannot be
// made here is skipped.
inline void ComprobarPdfQueNoSePuedeEscribir(const QString &base, const QString &nombre,
                                             const std::function<void()> &imprimir)
{
    const QByteArray viejo = "%PDF-1.4 el documento de ayer";
    for (const auto modo : {CarpetaQueFalla::Lleno, CarpetaQueFalla::Limitado}) {
        Guion::Limpiar();
        CarpetaQueFalla carpeta(modo, base + QStringLiteral("/carpeta%1").arg(modo), nombre, viejo);
        if (!carpeta.Disponible()) {
            std::cout << "[ SKIPPED  ] fault " << modo << " cannot be made here\n";
            continue;
        }
        ImprimirEnPdf(carpeta.Ruta());
        imprimir();
        EXPECT_EQ(Guion::Textos().join(u'|').toStdString(),
                  ("No se pudo imprimir el documento debido al siguiente error: " + carpeta.Causa()).toStdString());
        EXPECT_EQ(carpeta.Contenido().toStdString(), viejo.toStdString());
        EXPECT_EQ(carpeta.Archivos().join(u'|').toStdString(), nombre.toStdString());
    }
}

}  // namespace prueba
