/*
 * Fills the grid of a new frmImprimirAux with the data report of a source window, chosen by the
 * window's Tag. Input windows get one row per value box. Economic windows get a three-column
 * report of inputs, per-orientation blocks and totals. Chart windows get a copy of their table.
 * Each filler sizes the grid, sets the tag field list that rows point at through MarcarFilaCampo,
 * writes title rows and then writes cells top to bottom. GenerarInformeDatos creates the window,
 * casts the source to the interface its kind needs, turns any ErrorEjecucion or std::exception
 * into a message box and discards the half-built window; RegistrarInformeDatos hands it to the
 * export services.
 */
#include "reports/InformeDatos.h"

#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"
#include "forms/frmDatosEntradaBase.h"
#include "pipes/frmAnalisisEconomicoSuperficiesCilindricas.h"
#include "platform/GridModel.h"
#include "platform/Mensajes.h"
#include "reports/EtiquetaFila.h"
#include "reports/PedirEncabezado.h"
#include "reports/frmImprimirAux.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Exportar.h"
#include "shell/Productos.h"
#include "units/classUnidades.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <optional>
#include <vector>

namespace InformeDatos {

namespace {

// Error number raised, with the "property or method" message, whenever a window or control that a
// report needs is missing.
constexpr int kErrorMiembro = 438;
const QString kCrLf = QStringLiteral("\r\n");

// Throws instead of returning, so a missing control ends the whole report; GenerarInformeDatos
// catches it and shows the message.
[[noreturn]] void FaltaMiembro()
{
    throw ErrorEjecucion(kErrorMiembro, QStringLiteral("El objeto no admite esta propiedad o método"));
}

// Passes a control pointer through and raises the member error on null, so callers can chain
// ->text() or ->currentText() directly.
template <typename T> T *Control(T *control)
{
    if (!control)
        FaltaMiembro();
    return control;
}

// Used for numbers taken from the window's calculated data. The pattern sets the decimals: "0.0#"
// keeps one or two. The result then goes through CambiarComaPorPunto, as the cold input values do.
QString Numero(double valor, const QString &patron) { return modTesmora::CambiarComaPorPunto(rt::Formato(valor, patron)); }
// Money totals keep the thousands grouping of "0,000.0#" and, unlike Numero, skip
// CambiarComaPorPunto.
QString Dinero(double valor) { return rt::Formato(valor, QStringLiteral("0,000.0#")); }

// NombreProducto takes a 16-bit code, so the analysis type is narrowed here.
QString Producto(std::int32_t tipoAnalisis)
{
    return modTesmora::NombreProducto(static_cast<std::int16_t>(tipoAnalisis), false);
}

// The company row every data report opens with.
void FilaEmpresa(GridModel &g) { g.EscribirFilaTitulo(0, (modTesmora::NombreEmpresa + kCrLf).toUpper()); }

// ---- Input reports ----------------------------------------------------

// What tells the four input reports apart; the boxes, their units and the
// finish rows come from the window's own table.
struct CasoEntrada {
    // Kind code compared with the source window's Tag.
    const char16_t *tipo;
    const char16_t *titulo;
    // Total grid rows, set once before any row is written; every row written must fit inside this
    // count.
    int filas;
    bool frio;  // values as their leading number, not as typed
};

// One entry per input kind; CasoDe searches the entries in order.
const CasoEntrada kCasosEntrada[] = {
    {u"1", u"Transferencia de Calor para Superficies Planas (Calor)", 13, false},
    {u"5", u"Transferencia de Calor para Superficies Cilíndricas (Calor)", 11, false},
    {u"9", u"Transferencia de Calor para Superficies Planas (Frío)", 16, true},
    // Four rows more than it fills: they stay empty.
    {u"12", u"Transferencia de Calor para Superficies Cilíndricas (Frío)", 18, true},
};

// An unknown kind raises LlamadaNoValida before the grid is touched.
const CasoEntrada &CasoDe(const QString &tipo)
{
    for (const CasoEntrada &c : kCasosEntrada)
        if (tipo == QStringView(c.tipo))
            return c;
    throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
}

// The value of box i as the report shows it.
QString TextoCaja(const frmDatosEntradaBase &frm, int i, bool frio)
{
    // Hot reports return this text unchanged, exactly as the user typed it.
    const QString texto = Control(frm.txtValor(i))->text();
    if (!frio)
        return texto;
    // Cold reports parse the text with rt::Val and write it back with rt::TextoGeneral, so the
    // cell shows the parsed number, not the raw typing.
    return modTesmora::CambiarComaPorPunto(rt::TextoGeneral(rt::Val(texto)));
}

// The unit after the value of box i: its list's text, the row's fixed unit
// or nothing (finish codes and emissivities).
QString UnidadCaja(const frmDatosEntradaBase &frm, int i)
{
    // A box without a table entry gets no unit.
    const TablaEntrada::Campo *campo = frm.Tabla().CampoDe(i);
    if (!campo)
        return QString();
    // A field with a unit type has a unit list, and its current selection is the unit. The leading
    // space lets value and unit share one cell.
    if (!campo->TipoUnidad.isEmpty())
        return QStringLiteral(" ") + Control(frm.cboUnidad(i))->currentText();
    if (!campo->UnidadFija.isEmpty())
        return QStringLiteral(" ") + campo->UnidadFija;
    return QString();
}

// ---- Economic reports -------------------------------------------------

// A row of the economic report: column 1, column 2 and the tag field the
// row points at (0 none).
struct FilaEconomica {
    // c1 goes to grid column 1 (unit or material name) and c2 to column 2 (value).
    QString c1, c2;
    // Index into the tag field list that LlenarEconomico builds: 5 is the first material and 6 the
    // second.
    int campo = 0;
};

// One orientation: heat flow of the insulated and of the bare surface, the
// efficiency of the insulation and, for pipes, the practical thickness.
struct BloqueEconomico {
    double QT = 0, QD = 0, E = 0;
    // Set only when the pipe data supplies a thickness; each set value adds one more row to its
    // block.
    std::optional<double> espesor;
};

// What tells the flat and the pipe economic reports apart.
struct CasoEconomico {
    // Also equal to the window's kind code: 3 for flat, 7 for pipe.
    std::int16_t tipo = 0;            // labels of EtiquetaFila
    QString titulo;
    QStringList materiales;           // tag fields after the product name
    std::vector<FilaEconomica> propias;  // input rows between the air speed and the hours
    std::vector<BloqueEconomico> bloques;
    int filasAgregadas = 0;           // rows added after the header lines
    QString flujo;                    // unit of the heat flows
    bool kgMinusculas = false;        // "kg/m³" kept in small letters in the title
};

// Flat case: the two materials become tag fields 5 and 6, each followed by a value row, then one
// row in plg. It has three orientation blocks, none with a thickness.
CasoEconomico CasoPlano(const CalculoEconomicoPlano::DatosEconomicoPlano &d)
{
    CasoEconomico c;
    c.tipo = 3;
    c.titulo = QStringLiteral("Analisis Económico para Superficies Planas (Calor)");
    c.materiales = {d.MaterialSA, d.MaterialSD};
    c.propias = {{d.MaterialSA, QString(), 5},
                 {QString(), Numero(d.EM, QStringLiteral("0.0##"))},
                 {d.MaterialSD, QString(), 6},
                 {QString(), Numero(d.EM1, QStringLiteral("0.0##"))},
                 {QStringLiteral("plg"), Numero(d.LD, QStringLiteral("0.0#"))}};
    c.bloques = {{d.QT1D, d.QD1D, d.E1D, {}}, {d.QT2D, d.QD2D, d.E2D, {}}, {d.QT3D, d.QD3D, d.E3D, {}}};
    // Matches the rows the flat report writes after the header lines: blank, "DATOS DE ENTRADA",
    // product, 14 input rows, 3 blocks of 6, then a blank and 3 totals. That gives 1+1+1+14+18+4 =
    // 39.
    c.filasAgregadas = 39;
    c.flujo = QStringLiteral("BTU/pie² h");
    c.kgMinusculas = true;
    return c;
}

// Pipe case: two inputs in plg, one material as tag field 5 with its value row, and two
// orientation blocks that carry the practical thickness.
CasoEconomico CasoTuberia(const CalculoEconomicoTuberia::DatosEconomicoTuberia &d)
{
    CasoEconomico c;
    c.tipo = 7;
    c.titulo = QStringLiteral("Analisis Económico para Superficies Cilíndricas (Calor)");
    c.materiales = {d.MaterialSA};
    c.propias = {{QStringLiteral("plg"), Numero(d.D, QStringLiteral("0.0#"))},
                 {QStringLiteral("plg"), Numero(d.DM, QStringLiteral("0.0#"))},
                 {d.MaterialSA, QString(), 5},
                 {QString(), Numero(d.EM, QStringLiteral("0.0##"))}};
    c.bloques = {{d.QTDL1, d.QDDL1, d.ED1, d.ESPD1}, {d.QTDL2, d.QDDL2, d.ED2, d.ESPD2}};
    c.filasAgregadas = 36;
    c.flujo = QStringLiteral("BTU/pie h");
    return c;
}

// The unit inside a caption: from character `desde` (counted from 1) up to
// the character before the first `fin`.
QString UnidadDeEtiqueta(const QString &caption, int desde, QChar fin)
{
    // Example: desde 20 with the first fin at index 24 (counted from 0) gives mid(19, 5), which is
    // characters 20 to 24 counted from 1. A missing fin, or one before desde, raises
    // LlamadaNoValida; a fin exactly at desde gives an empty unit.
    const qsizetype p = caption.indexOf(fin);
    if (p < 0 || p < desde - 1)
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    return caption.mid(desde - 1, p - (desde - 1));
}

// A money box's text without its leading currency symbol.
QString SinSimbolo(const QString &texto, const QString &simbolo) { return texto.mid(simbolo.size()); }

// Writes rows strictly top to bottom through `fila`, which always names the last row written. Rows
// are added first, one per non-empty header field, and then filasAgregadas at once, so later
// writes must stay within that count.
void LlenarEconomico(GridModel &g, const frmAnalisisEconomico &frm, const AnalisisEconomico::DatosEconomicos &d,
                     const CasoEconomico &caso)
{
    const AnalisisEconomico::Diseno &diseno = frm.Diseno();
    int numeroEtiqueta = 0;
    // Labels are numbered from 1 in the order rows are written; each call advances the shared
    // counter.
    auto etiqueta = [&] { return EtiquetaFila(caso.tipo, static_cast<std::int16_t>(++numeroEtiqueta)); };
    auto texto = [&](int i) { return Control(frm.txtValor(i))->text(); };
    const QString producto = Producto(d.TipoAnalisis);
    const QString simbolo = Unidades().getUnitCurrency(d.Moneda);

    g.setRows(1);
    g.setCols(3);
    g.setMergeCells(GridModel::MergeFree);
    // A row's field number is its index in this list: 1 seller, 2 buyer, 3 job, 4 product, then
    // the materials. Flat therefore gets 5 and 6, and pipe gets 5.
    g.setTagFields(QStringList{QStringLiteral("."), d.Vendedor, d.Comprador, d.Trabajo, producto} + caso.materiales +
                   QStringList{QString()});

    // The whole title is uppercased, product and date included.
    QString titulo = (modTesmora::NombreEmpresa + kCrLf + kCrLf + caso.titulo + kCrLf + producto + kCrLf +
                      QStringLiteral("Fecha: ") + rt::FormatoFecha(d.Fecha.date()) + kCrLf + kCrLf)
                         .toUpper();
    if (caso.kgMinusculas)
        titulo.replace(QStringLiteral("KG/M³"), QStringLiteral("kg/m³"), Qt::CaseInsensitive);
    g.EscribirFilaTitulo(0, titulo);

    int fila = 0;
    // Holds references into d, which outlives this loop.
    const struct {
        const QString &texto;
        QString etiqueta;
    } encabezado[3] = {{d.Vendedor, QStringLiteral("Empresa que realiza el estudio:")},
                       {d.Comprador, QStringLiteral("Cálculos hechos para:")},
                       {d.Trabajo, QStringLiteral("Trabajo:")}};
    // Empty header fields get no row. Each row shown is marked with its field's own number k+1, so
    // skipping one field does not renumber the others.
    for (int k = 0; k < 3; ++k) {
        if (encabezado[k].texto.isEmpty())
            continue;
        g.setRows(g.Rows() + 1);
        ++fila;
        g.MarcarFilaCampo(fila, k + 1);
        g.setTextMatrix(fila, 0, encabezado[k].etiqueta);
    }

    // All remaining rows are added here; CasoPlano's count shows how they are used.
    g.setRows(g.Rows() + caso.filasAgregadas);
    ++fila;  // left empty
    g.EscribirFilaTitulo(++fila, QStringLiteral("DATOS DE ENTRADA"));
    ++fila;
    g.MarcarFilaCampo(fila, 4);
    g.setTextMatrix(fila, 0, QStringLiteral("Producto"));
    g.setTextMatrix(fila, 1, producto);

    auto escribir = [&](const QString &c0, const QString &c1, const QString &c2) {
        ++fila;
        g.setTextMatrix(fila, 0, c0);
        g.setTextMatrix(fila, 1, c1);
        g.setTextMatrix(fila, 2, c2);
    };
    // Unit of the power box's caption, from the 20th character up to just before ")". A caption
    // without it aborts the report.
    const QString poder = UnidadDeEtiqueta(Control(frm.lblEtiqueta(diseno.CajaPoder()))->text(), 20, u')');
    // Unit of the price box's caption, from the 28th character up to before ":". It is appended to
    // the price label below.
    const QString precio = UnidadDeEtiqueta(Control(frm.lblEtiqueta(diseno.CajaPrecio()))->text(), 28, u':');

    escribir(etiqueta(), d.unitTI, Numero(d.TI, QStringLiteral("0.0#")));
    escribir(etiqueta(), d.unitTS, Numero(d.TS, QStringLiteral("0.0#")));
    escribir(etiqueta(), d.unitTA, Numero(d.TA, QStringLiteral("0.0#")));
    escribir(etiqueta(), QStringLiteral("mi/h"), Numero(d.V, QStringLiteral("0.0#")));
    for (const FilaEconomica &f : caso.propias) {
        escribir(etiqueta(), f.c1, f.c2);
        if (f.campo)
            g.MarcarFilaCampo(fila, f.campo);
    }
    escribir(etiqueta(), QStringLiteral("h"), Control(frm.cboHorasTrabajadas())->currentText());
    escribir(etiqueta(), QString(), texto(diseno.CajaNombre()));
    escribir(etiqueta(), poder, texto(diseno.CajaPoder()));
    escribir(etiqueta() + precio, simbolo, texto(diseno.CajaPrecio()));
    // Box 0 holds the value of the percentage row.
    escribir(etiqueta(), QStringLiteral("%"), texto(0));

    // The orientation titles follow the inputs; the rows of every block share
    // the labels that follow them.
    const int primerTitulo = numeroEtiqueta;
    // Flat example: 14 input labels leave numeroEtiqueta at 14. The titles use 15 to 17, and every
    // block's rows restart at 18 through 22. After the loop the totals get 23, 24 and 25.
    numeroEtiqueta += static_cast<int>(caso.bloques.size());
    const int primeraFilaBloque = numeroEtiqueta;
    for (int n = 1; n <= static_cast<int>(caso.bloques.size()); ++n) {
        const BloqueEconomico &b = caso.bloques[static_cast<size_t>(n - 1)];
        numeroEtiqueta = primeraFilaBloque;
        ++fila;
        // The orientation title spans all columns.
        g.setMergeRow(fila, true);
        g.setTextMatrix(fila, 0, EtiquetaFila(caso.tipo, static_cast<std::int16_t>(primerTitulo + n)) + kCrLf);
        escribir(etiqueta(), caso.flujo, Numero(b.QT, QStringLiteral("0.0#")));
        escribir(etiqueta(), caso.flujo, Numero(b.QD, QStringLiteral("0.0#")));
        escribir(etiqueta(), QStringLiteral("%"), Numero(b.E, QStringLiteral("0.0#")));
        // Box n and its unit list belong to orientation n, counted from 1.
        escribir(etiqueta(), Control(frm.cboUnidad(n))->currentText(), texto(n));
        if (b.espesor)
            escribir(etiqueta(), QStringLiteral("plg"), Numero(*b.espesor, QStringLiteral("0.0#")));
        // The n-th result box, counted from PrimerResultado.
        escribir(etiqueta(), simbolo, SinSimbolo(texto(diseno.PrimerResultado() + n - 1), simbolo));
    }

    ++fila;  // left empty
    escribir(etiqueta(), simbolo, SinSimbolo(texto(diseno.UltimaCaja()), simbolo));
    escribir(etiqueta(), simbolo, Dinero(d.CostoTotalSD));
    escribir(etiqueta(), simbolo, Dinero(d.CostoTotalSA));
}

}  // namespace

// Rows are 0 company, 1 title and 2 product, then boxes from row 3. Labels are numbered fila − 2,
// so box rows and finish-name rows share one sequence. Example: a first box that is a finish code
// takes row 3 and label 1, its name row takes row 4 and label 2, and the next box takes row 5 and
// label 3.
void LlenarEntrada(GridModel &g, const frmDatosEntradaBase &frm, const QString &tipo)
{
    const CasoEntrada &caso = CasoDe(tipo);
    const TablaEntrada::Tabla &tabla = frm.Tabla();

    g.setCols(2);
    g.setRows(caso.filas);
    QStringList campos{QStringLiteral("."), frm.MaterialSA()};
    // The second finish becomes tag field 2 only when the table has more than one finish.
    if (tabla.NumeroAcabados() > 1)
        campos << frm.MaterialSD();
    campos << QString();
    g.setTagFields(campos);
    g.setMergeCells(GridModel::MergeFree);

    FilaEmpresa(g);
    g.EscribirFilaTitulo(1, (QString::fromUtf16(caso.titulo) + kCrLf + QStringLiteral("Datos de Entrada") + kCrLf + kCrLf)
                                .toUpper());
    g.setTextMatrix(2, 0, QStringLiteral("Producto"));
    g.setTextMatrix(2, 1, Producto(frm.TipoAnalisis()));

    // The kind is used as the label kind, e.g. "12" gives 12; CasoDe has already accepted it.
    const auto kind = static_cast<std::int16_t>(tipo.toInt());
    int fila = 2;
    for (int i = 1; i <= tabla.NumeroCajas(); ++i) {
        ++fila;
        g.setTextMatrix(fila, 0, EtiquetaFila(kind, static_cast<std::int16_t>(fila - 2)));
        g.setTextMatrix(fila, 1, TextoCaja(frm, i, caso.frio) + UnidadCaja(frm, i));
        if (tabla.EsCodigo(i)) {
            // The finish's name row: field 1 (outer finish) or 2 (bare surface).
            ++fila;
            g.MarcarFilaCampo(fila, tabla.FilaAcabado(i));
            g.setTextMatrix(fila, 0, EtiquetaFila(kind, static_cast<std::int16_t>(fila - 2)));
        }
    }
}

// Picks the case from the window's concrete type; any other economic window raises the member
// error.
void LlenarEconomico(GridModel &g, const frmAnalisisEconomico &frm)
{
    if (const auto *plano = dynamic_cast<const frmAnalisisEconomicoSuperficiesPlanas *>(&frm))
        LlenarEconomico(g, frm, plano->Datos(), CasoPlano(plano->Datos()));
    else if (const auto *tuberia = dynamic_cast<const frmAnalisisEconomicoSuperficiesCilindricas *>(&frm))
        LlenarEconomico(g, frm, tuberia->Datos(), CasoTuberia(tuberia->Datos()));
    else
        FaltaMiembro();
}

void LlenarTablaGrafica(GridModel &g, const GridModel &tabla, const QString &caption)
{
    // The caption without " [n]": up to two characters before the "[".
    const qsizetype corchete = caption.indexOf(u'[');
    // A missing "[" or one at the very start raises LlamadaNoValida; a "[" at index 1 leaves an
    // empty title.
    if (corchete < 1)
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    // Example: "Costo - Espesor [2]" has "[" at index 16, so left(15) gives "Costo - Espesor".
    // That becomes "COSTO", CRLF, "ESPESOR".
    const QString titulo =
        caption.left(corchete - 1).toUpper().replace(QStringLiteral(" - "), kCrLf, Qt::CaseInsensitive);

    // Three title rows sit above the copied table; only the table's first two columns are copied,
    // as text.
    g.setRows(tabla.Rows() + 3);
    g.setCols(2);
    g.setMergeCells(GridModel::MergeFree);
    FilaEmpresa(g);
    g.EscribirFilaTitulo(1, titulo);
    // A single space keeps the blank row.
    g.EscribirFilaTitulo(2, QStringLiteral(" "));
    for (int k = 0; k < tabla.Rows(); ++k)
        for (int c = 0; c < 2; ++c)
            g.setTextMatrix(3 + k, c, tabla.TextMatrix(k, c));
}

}  // namespace InformeDatos

// QPointer makes a report window destroyed during a dialog read as null instead of dangling. A Tag
// outside the listed kinds falls through and returns the window with an empty grid.
Formulario *GenerarInformeDatos(Formulario *frm)
{
    QPointer<frmImprimirAux> informe;
    try {
        if (!frm)
            throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
        informe = new frmImprimirAux;
        informe->setCaption(frm->Caption());
        const QString tipo = frm->Tag();
        if (tipo == u"1" || tipo == u"5" || tipo == u"9" || tipo == u"12") {
            auto *entrada = dynamic_cast<frmDatosEntradaBase *>(frm);
            if (!entrada)
                InformeDatos::FaltaMiembro();
            InformeDatos::LlenarEntrada(*informe->MSFG(), *entrada, tipo);
        } else if (tipo == u"3" || tipo == u"7") {
            // Also guarded, since PedirEncabezado runs a dialog during which the source window can
            // be closed.
            QPointer<frmAnalisisEconomico> economico = dynamic_cast<frmAnalisisEconomico *>(frm);
            if (!economico)
                InformeDatos::FaltaMiembro();
            informe->MSFG()->setRows(1);
            informe->MSFG()->setCols(3);
            informe->MSFG()->setMergeCells(GridModel::MergeFree);
            // A cancel builds the report with the header the window holds.
            PedirEncabezado(economico.data());
            if (!economico || !informe) {
                // The window or the report went away while the dialog was up.
                if (informe)
                    informe->DescargarSinPreguntar();
                return nullptr;
            }
            // Reads the header that PedirEncabezado left on the source window.
            InformeDatos::LlenarEconomico(*informe->MSFG(), *economico);
        } else if (tipo == u"16") {
            auto *tabla = dynamic_cast<IVentanaGrid *>(frm);
            if (!tabla || !tabla->MSFG())
                InformeDatos::FaltaMiembro();
            InformeDatos::LlenarTablaGrafica(*informe->MSFG(), *tabla->MSFG(), frm->Caption());
        }
        // Returned hidden and unformatted; the caller prints, previews or exports it, then unloads
        // it.
        return informe;
    } catch (const ErrorEjecucion &e) {
        MsgBox(QStringLiteral("Error inesperado: ") + e.Description(), vb::vbExclamation | vb::vbOKOnly,
               modTesmora::TituloAplicacion);
    } catch (const std::exception &e) {
        MsgBox(QStringLiteral("Error inesperado: ") + QString::fromLocal8Bit(e.what()),
               vb::vbExclamation | vb::vbOKOnly, modTesmora::TituloAplicacion);
    }
    // The partly built window is never shown: discard it.
    if (informe)
        informe->DescargarSinPreguntar();
    return nullptr;
}

// Must run before the shell's export or print dispatch asks for a data report.
void RegistrarInformeDatos()
{
    modTesmora::ServiciosDeExportacion().GenerarInformeDatos = [](Formulario *frm) { return GenerarInformeDatos(frm); };
}
