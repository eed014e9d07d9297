#pragma once
// Stand-in windows for the shell's tests: a document window and an input
// window with just the members the shell reads.
#include "platform/Formulario.h"
#include "shell/Interfaces.h"
#include "platform/GridModel.h"
#include "units/classUnidades.h"

#include <QImage>
#include <functional>

class VentanaDocumentoPrueba : public Formulario, public IVentanaDocumento {
public:
    // The tag defaults to "0" and mdi to false, so a window made with no arguments is a tool
    // window rather than an MDI child.
    explicit VentanaDocumentoPrueba(const QString &caption = QString(), const QString &tag = QStringLiteral("0"),
                                    bool mdi = false)
        : Formulario(nullptr, mdi)
    {
        setCaption(caption);
        setTag(tag);
    }
    QString FileName() const override { return fileName; }
    void setFileName(const QString &n) override { fileName = n; }
    std::int32_t FileState() const override { return fileState; }
    void setFileState(std::int32_t e) override { fileState = e; }
    // Public so tests can set a path without going through the file commands.
    QString fileName;
    // Tests set 2 to mark a window as changed.
    std::int32_t fileState = 0;
};

class VentanaDatosPrueba : public VentanaDocumentoPrueba, public IVentanaDatos {
public:
    // Always an MDI child with tag "0".
    VentanaDatosPrueba() : VentanaDocumentoPrueba(QString(), QStringLiteral("0"), true) {}
    // Reads and writes the same inherited fields, so both interfaces see one file name and one
    // file state.
    QString FileName() const override { return fileName; }
    void setFileName(const QString &n) override { fileName = n; }
    std::int32_t FileState() const override { return fileState; }
    void setFileState(std::int32_t e) override { fileState = e; }
    std::int32_t TipoAnalisis() const override { return tipo; }
    void setTipoAnalisis(std::int32_t t) override { tipo = t; }
    classUnidades &Unit() override { return unidades; }
    // Always valid, so no data check ever blocks the shell.
    bool ValidarDatos() override { return true; }
    // Counts the call first, then runs the test's hook, if one is set.
    void ShowVariables() override
    {
        ++mostradas;
        if (alMostrar)
            alMostrar();
    }
    // Tests compare this count before and after an action to see whether the shell reactivated the
    // window.
    void Activar() override { ++activaciones; }
    QString MaterialSA() const override { return QString(); }
    void setEtiquetaProducto(const QString &t) override { producto = t; }
    QString TextoValor(int) const override { return QString(); }
    void setTextoValor(int, const QString &) override {}
    std::int32_t tipo = 0;
    classUnidades unidades;
    QString producto;
    int activaciones = 0;
    int mostradas = 0;
    // Empty by default; an empty function is skipped.
    std::function<void()> alMostrar;
};

// A window holding a grid (results, report, chart table).
class VentanaGridPrueba : public VentanaDocumentoPrueba, public IVentanaGrid {
public:
    // Always an MDI child; the tag defaults to "2".
    explicit VentanaGridPrueba(const QString &caption = QString(), const QString &tag = QStringLiteral("2"))
        : VentanaDocumentoPrueba(caption, tag, true)
    {
    }
    GridModel *MSFG() override { return &grid; }
    GridModel grid;
};

// A chart window: its picture, or its table.
class VentanaGraficaPrueba : public VentanaGridPrueba, public IVentanaGrafica {
public:
    // Always tagged "15".
    explicit VentanaGraficaPrueba(const QString &caption) : VentanaGridPrueba(caption, QStringLiteral("15")) {}
    // Ignores the chart type and the form.
    void setTipoGrafica(std::int16_t, Formulario *) override {}
    QImage ImagenGrafica() const override { return imagen; }
    QImage imagen;
};
