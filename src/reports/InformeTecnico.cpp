/*
 * Builds the technical report of a results window into a four-column grid. It has title rows, the
 * header fields given, the input data and one block per orientation, with the ideal value under
 * "EXACTO" and the practical value under "RECOMENDADO". Most cells are copied, as shown, from the
 * window's results grid at rows computed by Base; the rest come from ValoresResultados. Escritor
 * keeps the current row, so rows must be written in report order, and Llenar adds exactly as many
 * rows as the fillers write. GenerarInformeTecnico checks the window, asks for the header, then
 * fills, formats and shows the report.
 */
#include "reports/InformeTecnico.h"

#include "platform/GridModel.h"
#include "platform/Mensajes.h"
#include "reports/EtiquetaFila.h"
#include "reports/PedirEncabezado.h"
#include "reports/frmImprimirAux.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Identidad.h"
#include "shell/Productos.h"

#include <QPointer>

namespace InformeTecnico {

namespace {

constexpr int kErrorMiembro = 438;
const QString kCrLf = QStringLiteral("\r\n");
// Shown in place of a cold value the results do not have (hayTBH or hayHR false).
const QString kDesconocida = QStringLiteral("DESCONOCIDA");
const QString kExacto = QStringLiteral("EXACTO");
const QString kRecomendado = QStringLiteral("RECOMENDADO");

// Units of the value rows that the results grid does not give.
const QString kUnidadConductividad = QStringLiteral("BTU plg/pie² h °F");
const QString kUnidadPelicula = QStringLiteral("BTU/pie² h °F");
const QString kUnidadFlujoArea = QStringLiteral("BTU/pie² h");
const QString kUnidadFlujoLongitud = QStringLiteral("BTU/pie h");

// Rows of the results grid: block b's item i, and the first row of the
// ideal block of orientation n (the practical block follows 17 rows on).
constexpr int kFilasPorBloque = 17;
// Example: the ideal blocks of orientations 0, 1 and 2 start at rows 2, 36 and 70, and the
// practical blocks at 19, 53 and 87. Item 2 of orientation 1 is therefore row 38 (ideal) and row
// 55 (practical).
constexpr int Base(int n) { return 2 + 2 * kFilasPorBloque * n; }

// A value of the results window's own, written as the report shows it.
QString Numero(double valor) { return modTesmora::CambiarComaPorPunto(rt::Formato(valor, QStringLiteral("0.0#"))); }

enum class Caso { PlanaCaliente, PlanaFria, TuberiaCaliente, TuberiaFria };

// Accepts results kinds 2, 10, 6 and 13; any other raises LlamadaNoValida.
Caso CasoDe(const QString &tipoResultados)
{
    if (tipoResultados == u"2")
        return Caso::PlanaCaliente;
    if (tipoResultados == u"10")
        return Caso::PlanaFria;
    if (tipoResultados == u"6")
        return Caso::TuberiaCaliente;
    if (tipoResultados == u"13")
        return Caso::TuberiaFria;
    throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
}

bool EsPlana(Caso c) { return c == Caso::PlanaCaliente || c == Caso::PlanaFria; }
bool EsFria(Caso c) { return c == Caso::PlanaFria || c == Caso::TuberiaFria; }

// Writes the rows one after the other, as the report's builder keeps its
// current row.
class Escritor {
public:
    // Keeps references to both grids, so both must outlive the writer; every label uses report
    // kind tipo.
    Escritor(GridModel &g, const GridModel &r, std::int16_t tipo) : g_(g), r_(r), tipo_(tipo) {}

    int Fila() const { return fila_; }
    // The only way rows advance. Llenar's header loop also calls it, so header rows and report
    // rows share one counter.
    int Avanzar() { return ++fila_; }
    void Titulo(const QString &texto) { g_.EscribirFilaTitulo(Avanzar(), texto); }
    // A labelled row: label row `etiqueta` of the report kind, then the cells.
    void Etiquetada(int etiqueta, const QString &c1 = QString(), const QString &c2 = QString())
    {
        const int f = Avanzar();
        g_.setTextMatrix(f, 0, EtiquetaFila(tipo_, static_cast<std::int16_t>(etiqueta)));
        g_.setTextMatrix(f, 1, c1);
        g_.setTextMatrix(f, 2, c2);
    }
    // Writes texto in column 1 and points the row at tag field campo.
    void Campo(int etiqueta, const QString &texto, std::int32_t campo)
    {
        Etiquetada(etiqueta, texto);
        g_.MarcarFilaCampo(fila_, campo);
    }
    // Column headers over the ideal (column 2) and practical (column 3) values.
    void Encabezados()
    {
        const int f = Avanzar();
        g_.setTextMatrix(f, 2, kExacto);
        g_.setTextMatrix(f, 3, kRecomendado);
    }
    // A value row of an orientation block: the label, the unit, the ideal
    // and the practical value.
    void Valores(int etiqueta, const QString &unidad, const QString &ideal, const QString &practico,
                 bool negrita = false)
    {
        Etiquetada(etiqueta, unidad, ideal);
        g_.setTextMatrix(fila_, 3, practico);
        // Only the thickness row is written bold.
        if (negrita)
            g_.MarcarFilaNegrita(fila_);
    }
    // Cell (fila, columna) of the results grid, as shown.
    QString R(int fila, int columna) const { return r_.TextMatrix(fila, columna); }

private:
    GridModel &g_;
    const GridModel &r_;
    std::int16_t tipo_;
    // Starts at 2, so the first row written is 3, just below the three title rows.
    int fila_ = 2;
};

// Writes three consecutive labels from primera. When a value is missing, its unit cell stays empty
// and its value reads "DESCONOCIDA".
void FilasTemperaturasFrias(Escritor &w, int primera, const ValoresResultados &v)
{
    w.Etiquetada(primera, v.unitTPR, Numero(v.TPR));
    w.Etiquetada(primera + 1, v.hayTBH ? v.unitTBH : QString(), v.hayTBH ? Numero(v.TBH) : kDesconocida);
    w.Etiquetada(primera + 2, v.hayHR ? QStringLiteral("%") : QString(), v.hayHR ? Numero(v.HR) : kDesconocida);
}

// Hot: labels 1–8 for inputs (TS is label 2), titles 9–11, block rows 12–21. Cold: TS is dropped
// and the three cold rows take labels 3–5, so inputs use 1–10, titles 11–13 and block rows 14–23.
void FilasPlanas(Escritor &w, Caso caso, const ValoresResultados &v)
{
    const bool fria = caso == Caso::PlanaFria;
    // Input data: items 1, 3, 4, 6 and 7 of the first block (rows 3, 5, 6,
    // 8, 9), which every block shares.
    int k = 1;
    w.Etiquetada(k++, w.R(3, 1), w.R(3, 2));
    if (!fria)
        w.Etiquetada(k++, v.unitTS, Numero(v.TS));
    w.Etiquetada(k++, w.R(5, 1), w.R(5, 2));
    if (fria) {
        FilasTemperaturasFrias(w, k, v);
        k += 3;
    }
    w.Etiquetada(k++, QStringLiteral("mi/h"), w.R(6, 2));
    // Tag field 4 is the first material and 5 the second, in Llenar's list.
    w.Campo(k++, v.MaterialSA, 4);
    w.Etiquetada(k++, QString(), w.R(8, 2));
    w.Campo(k++, v.MaterialSD, 5);
    w.Etiquetada(k++, QString(), w.R(9, 2));

    // Three orientations in the order of the results grid. The cold report
    // titles them from its own labels, which name the first block facing
    // down and the third facing up.
    const int titulo = fria ? 11 : 9;
    const int etiqueta = fria ? 14 : 12;
    for (int n = 0; n < 3; ++n) {
        const int base = Base(n);
        auto ideal = [&](int i) { return w.R(base + i, 2); };
        auto practico = [&](int i) { return w.R(base + kFilasPorBloque + i, 2); };
        // Titles use the report's own label kind: 11 for cold, 4 for hot.
        w.Titulo(EtiquetaFila(static_cast<std::int16_t>(fria ? 11 : 4), static_cast<std::int16_t>(titulo + n)));
        w.Encabezados();
        // Results items for the ten value rows, with their units; items 2 and 8 take their unit
        // from column 1 of the results grid.
        const struct {
            int item;
            QString unidad;
        } filas[10] = {
            {2, w.R(base + 2, 1)}, {8, w.R(base + 8, 1)}, {9, kUnidadConductividad}, {10, kUnidadPelicula},
            {11, QStringLiteral("plg")}, {12, kUnidadFlujoArea}, {13, kUnidadFlujoArea}, {14, kUnidadFlujoArea},
            {15, kUnidadFlujoArea}, {16, QStringLiteral("%")},
        };
        // Labels etiqueta to etiqueta+9 follow the item order; the row for item 11, in plg, is
        // bold.
        for (int j = 0; j < 10; ++j)
            w.Valores(etiqueta + j, filas[j].unidad, ideal(filas[j].item), practico(filas[j].item), filas[j].item == 11);
    }
}

// Hot: 8 input labels, titles 9 and 10, block rows 11–22. Cold: 10 input labels, titles 11 and 12,
// block rows 13–24. The second plg input comes from ValoresResultados, not from the grid.
void FilasTuberias(Escritor &w, Caso caso, const ValoresResultados &v)
{
    const bool fria = caso == Caso::TuberiaFria;
    // Input data: items 1, 3, 4, 5 and 7 of the first block (rows 3, 5, 6,
    // 7, 9), which every block shares.
    int k = 1;
    w.Etiquetada(k++, w.R(3, 1), w.R(3, 2));
    if (!fria)
        w.Etiquetada(k++, v.unitTS, Numero(v.TS));
    w.Etiquetada(k++, w.R(5, 1), w.R(5, 2));
    if (fria) {
        FilasTemperaturasFrias(w, k, v);
        k += 3;
    }
    w.Etiquetada(k++, QStringLiteral("mi/h"), w.R(6, 2));
    w.Etiquetada(k++, QStringLiteral("plg"), w.R(7, 2));
    w.Etiquetada(k++, QStringLiteral("plg"), Numero(v.DM));
    w.Campo(k++, v.MaterialSA, 4);
    w.Etiquetada(k++, QString(), w.R(9, 2));

    // Vertical pipe, then horizontal pipe.
    const int titulo = fria ? 11 : 9;
    const int etiqueta = fria ? 13 : 11;
    const std::int16_t tipo = fria ? 14 : 8;
    for (int n = 0; n < 2; ++n) {
        const int base = Base(n);
        auto ideal = [&](int i) { return w.R(base + i, 2); };
        auto practico = [&](int i) { return w.R(base + kFilasPorBloque + i, 2); };
        // These four flows have no grid item and come from ValoresResultados for orientation n:
        // first the vertical pipe's, then the horizontal's.
        const double qr = n == 0 ? v.QDRL1 : v.QDRL2;
        const double qrd = n == 0 ? v.QDRDL1 : v.QDRDL2;
        const double qc = n == 0 ? v.QDCL1 : v.QDCL2;
        const double qcd = n == 0 ? v.QDCDL1 : v.QDCDL2;
        w.Titulo(EtiquetaFila(tipo, static_cast<std::int16_t>(titulo + n)));
        w.Encabezados();
        int e = etiqueta;
        w.Valores(e++, w.R(base + 2, 1), ideal(2), practico(2));
        w.Valores(e++, w.R(base + 8, 1), ideal(8), practico(8));
        w.Valores(e++, kUnidadConductividad, ideal(9), practico(9));
        w.Valores(e++, kUnidadPelicula, ideal(10), practico(10));
        w.Valores(e++, QStringLiteral("plg"), ideal(11), practico(11), true);
        w.Valores(e++, kUnidadFlujoLongitud, ideal(12), practico(12));
        w.Valores(e++, kUnidadFlujoLongitud, ideal(13), practico(13));
        w.Valores(e++, kUnidadFlujoLongitud, ideal(14), practico(14));
        w.Valores(e++, kUnidadFlujoLongitud, Numero(qr), Numero(qrd));
        w.Valores(e++, kUnidadFlujoLongitud, Numero(qc), Numero(qcd));
        w.Valores(e++, kUnidadFlujoLongitud, ideal(15), practico(15));
        w.Valores(e++, QStringLiteral("%"), ideal(16), practico(16));
    }
}

}  // namespace

// Maps results kinds to report kinds; an empty result means the window has no technical report.
QString TipoInforme(const QString &tipoResultados)
{
    if (tipoResultados == u"2")
        return QStringLiteral("4");
    if (tipoResultados == u"6")
        return QStringLiteral("8");
    if (tipoResultados == u"10")
        return QStringLiteral("11");
    if (tipoResultados == u"13")
        return QStringLiteral("14");
    return QString();
}

QString Titulo(const QString &tipoInforme)
{
    if (tipoInforme == u"4")
        return QStringLiteral("Informe Técnico - Transferencia de Calor para Superficies Planas (Calor)");
    if (tipoInforme == u"8")
        return QStringLiteral("Informe Técnico - Transferencia de Calor para Superficies Cilíndricas (Calor)");
    if (tipoInforme == u"11")
        return QStringLiteral("Informe Técnico - Transferencia de Calor para Superficies Planas (Frío)");
    if (tipoInforme == u"14")
        return QStringLiteral("Informe Técnico - Transferencia de Calor para Superficies Cilíndricas (Frío)");
    return QString();
}

// Returns the index of the product row, which the caller stores as AyudaDelProducto. The kind and
// the results grid are checked before the grid changes.
int Llenar(GridModel &g, const Datos &d)
{
    const Caso caso = CasoDe(d.TipoResultados);
    if (!d.Resultados)
        throw ErrorEjecucion(kErrorMiembro, QStringLiteral("El objeto no admite esta propiedad o método"));
    const QString tipo = TipoInforme(d.TipoResultados);
    const bool plana = EsPlana(caso);
    const ValoresResultados &v = d.Valores;
    const QString producto = modTesmora::NombreProducto(static_cast<std::int16_t>(d.TipoAnalisis), false);

    g.setRows(3);
    g.setCols(4);
    g.setMergeCells(GridModel::MergeFree);

    // The tag fields: ".", the header, then the finishes and the product.
    QStringList campos{QStringLiteral("."), d.Vendedor, d.Comprador, d.Trabajo, v.MaterialSA};
    // Flat reports carry a second material, which moves the product to field 6; pipe reports have
    // the product at field 5.
    if (plana)
        campos << v.MaterialSD;
    campos << producto << QString();
    g.setTagFields(campos);

    // Titles: the maker, the report, the product and the date.
    g.EscribirFilaTitulo(0, modTesmora::NombreEmpresa.toUpper());
    g.EscribirFilaTitulo(1, Titulo(tipo).toUpper());
    QString nombre = producto.toUpper();
    // Case-sensitive, applied after uppercasing, and only in the hot flat report.
    if (caso == Caso::PlanaCaliente)
        nombre.replace(QStringLiteral("KG/M³"), QStringLiteral("kg/m³"));
    g.EscribirFilaTitulo(2, QStringLiteral("PRODUCTO: ") + nombre + QStringLiteral("    FECHA: ") +
                                rt::FormatoFecha(d.Fecha.date()) + kCrLf);

    // The report kind as an integer, used for every label.
    Escritor w(g, *d.Resultados, static_cast<std::int16_t>(tipo.toInt()));

    // The header fields given, one row each, each with its own field number.
    const struct {
        QString texto;
        QString etiqueta;
    } encabezado[3] = {{d.Vendedor, QStringLiteral("Empresa que realiza el estudio:")},
                       {d.Comprador, QStringLiteral("Cálculos hechos para:")},
                       {d.Trabajo, QStringLiteral("Trabajo:")}};
    // Skipped fields get no row but keep their own numbers 1 to 3.
    for (int i = 0; i < 3; ++i) {
        if (encabezado[i].texto.isEmpty())
            continue;
        g.setRows(g.Rows() + 1);
        const int f = w.Avanzar();
        g.MarcarFilaCampo(f, i + 1);
        g.setTextMatrix(f, 0, encabezado[i].etiqueta);
        g.setTextMatrix(f, 1, encabezado[i].texto);
    }

    // The rest of the rows at once.
    const int resto = caso == Caso::PlanaCaliente ? 46 : caso == Caso::PlanaFria ? 48
                    : caso == Caso::TuberiaCaliente ? 38 : 40;
    g.setRows(g.Rows() + resto);

    w.Titulo(QStringLiteral("DATOS DE ENTRADA"));
    const int filaProducto = w.Avanzar();
    g.MarcarFilaCampo(filaProducto, plana ? 6 : 5);
    g.setTextMatrix(filaProducto, 0, QStringLiteral("Producto"));
    g.setTextMatrix(filaProducto, 1, producto);

    if (plana)
        FilasPlanas(w, caso, v);
    else
        FilasTuberias(w, caso, v);
    return filaProducto;
}

}  // namespace InformeTecnico

// All window checks run before the report window exists, so those failures only show the message.
Formulario *GenerarInformeTecnico(Formulario *frm)
{
    QPointer<frmImprimirAux> informe;
    try {
        if (!frm)
            throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
        const QString tipoResultados = frm->Tag();
        const QString tipo = InformeTecnico::TipoInforme(tipoResultados);
        if (tipo.isEmpty())
            throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
        auto *producto = dynamic_cast<IVentanaProducto *>(frm);
        auto *grid = dynamic_cast<IVentanaGrid *>(frm);
        auto *resultados = dynamic_cast<IVentanaResultados *>(frm);
        if (!producto || !grid || !resultados || !grid->MSFG())
            throw ErrorEjecucion(InformeTecnico::kErrorMiembro,
                                 QStringLiteral("El objeto no admite esta propiedad o método"));

        informe = new frmImprimirAux;
        const QString nombre = modTesmora::NombreProducto(static_cast<std::int16_t>(producto->TipoAnalisis()), false);
        modTesmora::NumerarVentana(informe, InformeTecnico::Titulo(tipo) + QStringLiteral(" - ") + nombre);
        informe->setTipoAnalisis(producto->TipoAnalisis());
        // The report's Tag holds the report kind, not the results kind.
        informe->setTag(tipo);
        informe->MSFG()->setRows(3);
        informe->MSFG()->setCols(4);
        informe->MSFG()->setMergeCells(GridModel::MergeFree);

        // Llenar later reads the header from the report window's own fields, after this dialog.
        PedirEncabezado(informe);
        // The report window was destroyed while the dialog was open.
        if (!informe)
            return nullptr;
        // Without a valid date, the report is dated today at midnight.
        if (!informe->Fecha.isValid())
            informe->Fecha = QDateTime(QDate::currentDate(), QTime(0, 0));

        InformeTecnico::Datos d;
        d.TipoResultados = tipoResultados;
        d.TipoAnalisis = informe->TipoAnalisis();
        d.Valores = resultados->ValoresInforme();
        d.Resultados = grid->MSFG();
        d.Vendedor = informe->Vendedor;
        d.Comprador = informe->Comprador;
        d.Trabajo = informe->Trabajo;
        d.Fecha = informe->Fecha;
        informe->AyudaDelProducto = InformeTecnico::Llenar(*informe->MSFG(), d);

        // Unlike the data report, this one is formatted and shown before it is returned.
        informe->AplicarFormato();
        informe->Mostrar();
        return informe;
    } catch (const ErrorEjecucion &e) {
        MsgBox(QStringLiteral("Error inesperado: ") + e.Description(), vb::vbExclamation | vb::vbOKOnly,
               modTesmora::TituloAplicacion);
    } catch (const std::exception &e) {
        MsgBox(QStringLiteral("Error inesperado: ") + QString::fromLocal8Bit(e.what()), vb::vbExclamation | vb::vbOKOnly,
               modTesmora::TituloAplicacion);
    }
    // The partly built window is never shown: discard it.
    if (informe)
        informe->DescargarSinPreguntar();
    return nullptr;
}
