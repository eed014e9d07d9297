#pragma once
// Typed interfaces through which windows of different subsystems reach each
// other. A window implements the ones that fit it; callers test with
// dynamic_cast and treat a window without the interface as lacking the member.
#include <QDateTime>
#include <QString>
#include <cstdint>

class Formulario;
class classUnidades;
class GridModel;
class QSqlDatabase;
class QImage;

// A window that can be saved and carries a file identity.
class IVentanaDocumento {
public:
    virtual ~IVentanaDocumento() = default;
    virtual QString FileName() const = 0;
    virtual void setFileName(const QString &nombre) = 0;
    virtual std::int32_t FileState() const = 0;
    virtual void setFileState(std::int32_t estado) = 0;
};

// A window that knows its product type.
class IVentanaProducto {
public:
    virtual ~IVentanaProducto() = default;
    virtual std::int32_t TipoAnalisis() const = 0;
    virtual void setTipoAnalisis(std::int32_t tipo) = 0;
};

// A window holding a grid (results, reports, chart tables, the catalogue).
class IVentanaGrid {
public:
    virtual ~IVentanaGrid() = default;
    virtual GridModel *MSFG() = 0;
};

// The input windows of the four cases.
class IVentanaDatos : public IVentanaDocumento, public IVentanaProducto {
public:
    virtual classUnidades &Unit() = 0;
    virtual bool ValidarDatos() = 0;
    virtual void ShowVariables() = 0;
    virtual void Activar() = 0;
    virtual QString MaterialSA() const = 0;
    virtual QString MaterialSD() const { return QString(); }
    // The product label lblProducto.
    virtual void setEtiquetaProducto(const QString &texto) = 0;
    // Text of the value box txtValor(indice): the catalogue writes a chosen
    // code there; the box's change handling then looks it up. Read back, it
    // is the number the box stands for (behind a converted number shown
    // rounded, that number in full).
    virtual QString TextoValor(int indice) const = 0;
    virtual void setTextoValor(int indice, const QString &texto) = 0;
    // Text of the unit list cboUnidad(indice) (the chart reads the units the
    // values are typed in); empty for a list the window does not have.
    virtual QString TextoUnidad(int /*indice*/) const { return QString(); }
};

// The surface-finish catalogue window.
class IVentanaCatalogo {
public:
    virtual ~IVentanaCatalogo() = default;
    virtual std::int16_t Indice() const = 0;
    virtual void setIndice(std::int16_t indice) = 0;
    virtual Formulario *frmDestino() const = 0;
    virtual void setFrmDestino(Formulario *destino) = 0;
    virtual bool ShowAll() const = 0;
    virtual void setShowAll(bool todo) = 0;
    virtual void Activar() = 0;
};

// The material editor.
class IVentanaEditorMaterial {
public:
    virtual ~IVentanaEditorMaterial() = default;
    virtual void Borrar() = 0;
};

// The chart window.
class IVentanaGrafica {
public:
    virtual ~IVentanaGrafica() = default;
    // Captions, computes and shows the chart of the input window, or closes
    // itself when the chart cannot be drawn.
    virtual void setTipoGrafica(std::int16_t tipo, Formulario *frm) = 0;
    // The chart as drawn in its picture box (picGrafica); saved as a bitmap.
    virtual QImage ImagenGrafica() const = 0;
};

// A window that keeps a report header (the report window, the economic
// windows): asked by the report header dialog until it is complete.
struct EncabezadoInforme {
    QDateTime Fecha;    // report date; invalid while none was given
    QString Vendedor;   // company making the study
    QString Comprador;  // client
    QString Trabajo;    // job
    bool hayEncabezado = false;  // the header is complete
};
class IVentanaEncabezado {
public:
    virtual ~IVentanaEncabezado() = default;
    virtual EncabezadoInforme Encabezado() const = 0;
    virtual void setEncabezado(const EncabezadoInforme &encabezado) = 0;
};

// What the technical report reads of a results window besides its grid
// (IVentanaGrid) and product (IVentanaProducto). Each window fills the
// members of its case and leaves the others as they are.
struct ValoresResultados {
    QString MaterialSA;  // finish of the insulation's outer surface
    QString MaterialSD;  // finish of the bare surface (flat windows)
    // Hot windows: the design surface temperature in the unit the user chose.
    double TS = 0.0;
    QString unitTS;
    // Cold windows: dew point, wet bulb and relative humidity as given.
    double TPR = 0.0;
    QString unitTPR;
    bool hayTBH = false;
    double TBH = 0.0;
    QString unitTBH;
    bool hayHR = false;
    double HR = 0.0;  // %
    // Pipe windows: real outer diameter (plg) and the bare pipe's radiation
    // (R) and convection (C) flows per foot (BTU/pie h); 1 vertical, 2
    // horizontal; with D the practical-thickness case.
    double DM = 0.0;
    double QDRL1 = 0.0, QDCL1 = 0.0, QDRDL1 = 0.0, QDCDL1 = 0.0;
    double QDRL2 = 0.0, QDCL2 = 0.0, QDRDL2 = 0.0, QDCDL2 = 0.0;
};
class IVentanaResultados {
public:
    virtual ~IVentanaResultados() = default;
    virtual ValoresResultados ValoresInforme() const = 0;
};

// The economic analysis window of a hot pipe, opened by a hot pipe results
// window through the window registry ("frmAnalisisEconomicoSuperficiesCilindricas").
class IVentanaEconomicoTuberia {
public:
    virtual ~IVentanaEconomicoTuberia() = default;
    // The 19 values read from the results window's grid and members, in this
    // order: bare and insulated loss per foot of the vertical run, the same of
    // the horizontal run, the practical thicknesses (vertical, horizontal),
    // the efficiencies of the insulation (vertical, horizontal), TI, TS, TA,
    // V, the nominal diameter, DM, MaterialSA, EM, unitTI, unitTS, unitTA.
    virtual void setVariables(double V1, double V2, double V3, double V4, double V5, double V6, double V7,
                              double V8, double V9, double V10, double V11, double V12, double V13, double V14,
                              const QString &V15, double V16, const QString &V17, const QString &V18,
                              const QString &V19) = 0;
};
