/*
 * Implements the widget-free rules that input windows share over a Tabla: box-number arithmetic
 * that maps boxes to value rows and finish rows, a keystroke filter that returns a Tecla for the
 * window to apply, the copy between box texts and classUnidades variables in both directions, and
 * the validation chain. Validators report the first fault through Fallar, which shows a message
 * box and fills the caller's Foco. ValidarDatosFrio runs ValidarCampos before its own ordering
 * checks. Texts and units arrive as spans in which index 0 is box or row 1. The Texto helper reads
 * any index past a span's end as an empty string, so a short span behaves like empty boxes.
 */
#include "forms/TablaEntrada.h"

#include "platform/CajaTexto.h"
#include "platform/Mensajes.h"
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Productos.h"
#include "units/classUnidades.h"

#include <algorithm>

namespace TablaEntrada {

namespace {

// Case-insensitive, so a list showing "k" also counts as kelvin.
bool EsKelvin(const QString &unidad) { return unidad.compare(QStringLiteral("K"), Qt::CaseInsensitive) == 0; }

// A temperature at or below absolute zero in any unit (-500 °F, -300 °C):
// no calculation can use it.
bool BajoCeroAbsoluto(const TablaEntrada::Campo &campo, double valor, const QString &unidad)
{
    // Only rows of the temperature type with a unit shown are tested. A conversion the unit
    // service rejects with ErrorEjecucion counts as not below zero, which leaves the decision to
    // the other checks.
    if (campo.TipoUnidad.compare(QStringLiteral("Temperatura"), Qt::CaseInsensitive) != 0 || unidad.isEmpty())
        return false;
    try {
        return Unidades().Convert(unidad, QStringLiteral("K"), valor) <= 0;
    } catch (const ErrorEjecucion &) {
        return false;
    }
}

// A typed character replaces the selection; a full box refuses it.
Tecla Insertar(int largoMaximo, const QString &texto, int inicio, int largo, QChar c)
{
    // texto.size() − largo is the length once the selection is removed; if that already reaches
    // the maximum, the key is discarded. With a maximum of 5, "12345" with 2 characters selected
    // has 3 left, so the key is accepted and the result has 4.
    if (texto.size() - largo >= largoMaximo)
        return {};
    Tecla t;
    t.accion = Tecla::Reemplazar;
    // The character replaces the selection and the caret lands just after it: "123", start 1,
    // length 1, '9' gives "193" with the caret at 2.
    t.Texto = texto.left(inicio) + c + texto.mid(inicio + largo);
    t.Cursor = inicio + 1;
    return t;
}

QString Texto(std::span<const QString> textos, int i) { return i < static_cast<int>(textos.size()) ? textos[i] : QString(); }

}  // namespace

// --- The table ------------------------------------------------------------------

Tabla NuevaTabla(const QString &nombreVentana, const QString &titulo, const QString &codigoCompleto)
{
    Tabla t;
    t.NombreVentana = nombreVentana;
    t.Titulo = titulo;
    t.CodigoCompleto = codigoCompleto;
    return t;
}

Campo NuevoCampo(const char16_t *etiqueta, const char16_t *tooltip, const char *variable, const char *tipoUnidad)
{
    Campo c;
    c.Etiqueta = QString::fromUtf16(etiqueta);
    c.Tooltip = QString::fromUtf16(tooltip);
    c.Variable = QString::fromLatin1(variable);
    c.TipoUnidad = QString::fromLatin1(tipoUnidad);
    // Exact, case-sensitive match on the unit type; only temperature rows start with Negativo set.
    c.Negativo = c.TipoUnidad == QStringLiteral("Temperatura");
    return c;
}

int Tabla::NumeroEtiquetas() const
{
    // With finish rows, the count runs to the last finish row's label plus the two column heads
    // after it. For example, 4 value rows and 1 finish give 5 + 2 = 7. Any fixed-unit label with a
    // higher index then raises the count.
    int n = Acabados.empty() ? NumeroCampos() : EtiquetaAcabado(NumeroAcabados()) + 2;
    for (const Campo &c : Campos)
        n = std::max(n, c.IndiceEtiquetaUnidad);
    return n;
}

int Tabla::CajaCodigo(int fila) const
{
    // Code boxes come after the value boxes, two per finish row: with 4 value rows, row 1's code
    // box is 5 and row 2's is 7, and each emissivity box is the next one.
    return fila >= 1 && fila <= NumeroAcabados() ? NumeroCampos() + 2 * fila - 1 : 0;
}

int Tabla::EtiquetaAcabado(int fila) const
{
    if (fila < 1 || fila > NumeroAcabados())
        return 0;
    // PrimeraEtiquetaAcabado 0 means numbering starts right after the value rows' labels.
    return (PrimeraEtiquetaAcabado > 0 ? PrimeraEtiquetaAcabado : NumeroCampos() + 1) + fila - 1;
}

int Tabla::FilaAcabado(int caja) const
{
    // k is the 1-based offset into the finish boxes; (k + 1) / 2 pairs them, so k 1 and 2 are row
    // 1, and 3 and 4 are row 2.
    const int k = caja - NumeroCampos();
    return k >= 1 && k <= 2 * NumeroAcabados() ? (k + 1) / 2 : 0;
}

// Within the finish boxes an odd offset is a code box and an even one an emissivity box.
bool Tabla::EsCodigo(int caja) const { return FilaAcabado(caja) != 0 && (caja - NumeroCampos()) % 2 == 1; }

bool Tabla::EsEmisividad(int caja) const { return FilaAcabado(caja) != 0 && (caja - NumeroCampos()) % 2 == 0; }

bool Tabla::TieneLista(int caja) const
{
    // Only value rows can carry a list; finish boxes have no Campo and get false.
    const Campo *c = CampoDe(caja);
    return c && !c->TipoUnidad.isEmpty();
}

// The pointer refers into Campos and stays valid only while that vector is not changed.
const Campo *Tabla::CampoDe(int caja) const { return caja >= 1 && caja <= NumeroCampos() ? &Campos[caja - 1] : nullptr; }

QString Tabla::Tooltip(int caja) const
{
    if (const Campo *c = CampoDe(caja))
        return c->Tooltip;
    if (const int f = FilaAcabado(caja))
        return EsCodigo(caja) ? Acabados[f - 1].TooltipCodigo : Acabados[f - 1].TooltipEmisividad;
    return QString();
}

QString Tabla::Variable(int caja) const
{
    if (const Campo *c = CampoDe(caja))
        return c->Variable;
    if (const int f = FilaAcabado(caja))
        return EsCodigo(caja) ? Acabados[f - 1].VariableCodigo : Acabados[f - 1].VariableEmisividad;
    return QString();
}

// Every box that is not a code box, emissivity boxes included, takes LargoValor.
int Tabla::LargoMaximo(int caja) const { return EsCodigo(caja) ? LargoCodigo : LargoValor; }

// --- Key filter -----------------------------------------------------------------

Tecla FiltrarTecla(const Tabla &tabla, int caja, const QString &texto, int inicioSeleccion, int largoSeleccion,
                   const QString &unidad, QChar c)
{
    // The selection is clamped to the text, so a stale start or length can never reach outside it;
    // the length is limited to what follows the start.
    const int inicio = std::clamp(inicioSeleccion, 0, static_cast<int>(texto.size()));
    const int largo = std::clamp(largoSeleccion, 0, static_cast<int>(texto.size()) - inicio);
    const int maximo = tabla.LargoMaximo(caja);
    const bool codigo = tabla.EsCodigo(caja);

    // Digits are taken by every box, code boxes included, limited only by length.
    if (c >= u'0' && c <= u'9')
        return Insertar(maximo, texto, inicio, largo, c);

    if (c == u'-') {
        // A leading minus, where the row allows it, never in kelvin; typed
        // over a selection it is judged on the text it leaves.
        const Campo *campo = tabla.CampoDe(caja);
        // The sign is judged on the text and selection it would replace, and is refused while the
        // row's list shows kelvin.
        if (campo && campo->Negativo && CajaTexto::AdmiteSigno({texto, inicio, largo}) && !EsKelvin(unidad))
            return Insertar(maximo, texto, inicio, largo, c);
        return {};
    }

    if (c == u'.' || c == u',') {
        // A point never stands alone: an empty box or a lone minus gets its
        // zero first. A code box takes no point, only that zero.
        if (codigo && !(tabla.CeroEnCodigoVacio && texto.isEmpty()))
            return {};
        QString base = texto;
        int cursor = inicio;
        int seleccion = largo;
        // An empty box becomes "0" with the caret after it, so '.' then yields "0." with the caret
        // at 2.
        if (base.isEmpty()) {
            base = QStringLiteral("0");
            cursor = 1;
            seleccion = 0;
        } else if (base == QStringLiteral("-")) {
            // The zero replaces the selection. With a lone "-" and the caret at 1, this gives
            // "-0", caret 2, and then "-0.". With the "-" selected, it gives "0", caret min(2, 1)
            // = 1, and then "0.".
            base = base.left(inicio) + u'0' + base.mid(inicio + largo);
            cursor = std::min(2, static_cast<int>(base.size()));
            seleccion = 0;
        }
        if (codigo) {
            Tecla t;
            t.accion = Tecla::Reemplazar;
            t.Texto = base;
            t.Cursor = cursor;
            return t;
        }
        // The whole text is searched, so a box that already has a point refuses a second one.
        if (base.contains(u'.'))
            return {};
        // A comma is inserted as '.', so boxes only ever hold a point as their decimal separator.
        return Insertar(maximo, base, cursor, seleccion, u'.');
    }

    // Backspace is left to the box's own handling.
    if (c == u'\b') {
        Tecla t;
        t.accion = Tecla::Aceptar;
        return t;
    }

    if (c == u'\r') {
        Tecla t;
        // The action stays Descartar; Tabs asks the window to move on only when the text reads as
        // a number, twice after a code box.
        if (rt::EsNumerico(texto))
            t.Tabs = codigo ? 2 : 1;
        return t;
    }

    // Any other character is dropped.
    return {};
}

// --- State ------------------------------------------------------------------------

bool DatosCompletos(const Tabla &tabla, std::span<const QString> valores)
{
    // Finish boxes have no Campo and so are never optional; the walk returns at the first box that
    // fails to read as a number.
    for (int caja = 1; caja <= tabla.NumeroCajas(); ++caja) {
        const Campo *c = tabla.CampoDe(caja);
        if (c && c->Opcional)
            continue;
        if (!rt::EsNumerico(Texto(valores, caja - 1)))
            return false;
    }
    return true;
}

void ActualizarVariables(const Tabla &tabla, classUnidades &unit, std::span<const QString> valores,
                         std::span<const QString> unidades)
{
    for (int caja = 1; caja <= tabla.NumeroCajas(); ++caja) {
        QString unidad;
        if (const Campo *c = tabla.CampoDe(caja))
            unidad = c->TipoUnidad.isEmpty() ? c->UnidadFija : Texto(unidades, caja - 1);
        unit.ModifyVariable(tabla.Variable(caja), rt::Val(Texto(valores, caja - 1)), unidad);
    }
}

Vista VistaDesdeVariables(const Tabla &tabla, const classUnidades &unit)
{
    using modTesmora::CambiarComaPorPunto;
    Vista v;
    // One text per box, starting empty, so an optional value that is skipped below leaves its box
    // blank; one list position per value row, starting at -1.
    v.Valor.resize(tabla.NumeroCajas());
    v.PosicionUnidad.assign(tabla.NumeroCampos(), -1);
    for (int i = 1; i <= tabla.NumeroCampos(); ++i)
        if (tabla.TieneLista(i))
            v.PosicionUnidad[i - 1] = unit.getIndexUnit(unit.getUnitVariable(tabla.Variable(i))) - 1;
    for (int caja = 1; caja <= tabla.NumeroCajas(); ++caja) {
        const double valor = unit.getValueVariable(tabla.Variable(caja));
        // Code and emissivity boxes are handled first, so CampoDe in the last branch is reached
        // only for value boxes and is never null there.
        if (tabla.EsCodigo(caja)) {
            v.Valor[caja - 1] = rt::TextoGeneral(valor);
        } else if (tabla.EsEmisividad(caja)) {
            v.Valor[caja - 1] = CambiarComaPorPunto(rt::Formato(valor, QStringLiteral("0.0##")));
        } else {
            const Reaparece r = tabla.CampoDe(caja)->Mostrar;
            // !(valor > 0) skips zero, negatives and NaN alike for SiEsPositivo rows.
            if ((r == Reaparece::SiNoEsCero && valor == 0) || (r == Reaparece::SiEsPositivo && !(valor > 0)))
                continue;
            // "0.0#", unless that would change the number: a project saved
            // with 0.1016 m or 1E-05 reopens with those numbers.
            v.Valor[caja - 1] = rt::TextoSinPerdida(valor, CambiarComaPorPunto(rt::Formato(valor, QStringLiteral("0.0#"))));
        }
    }
    return v;
}

// --- Validation -------------------------------------------------------------------

bool Fallar(const QString &mensaje, Foco::Control control, int indice, Foco &foco)
{
    // Always returns false, so callers can `return Fallar(...)` and stop at the first fault.
    MsgBox(mensaje, vb::vbExclamation | vb::vbOKOnly, modTesmora::TituloAplicacion);
    foco = Foco{control, indice};
    return false;
}

bool ValidarCampos(const Tabla &tabla, std::span<const QString> valores, std::span<const QString> unidades,
                   const std::vector<bool> &elegida, Foco &foco)
{
    // Cleared first, so a full pass leaves the focus at Ninguno.
    foco = Foco{};
    for (int i = 1; i <= tabla.NumeroCampos(); ++i) {
        const Campo &campo = tabla.Campos[i - 1];
        // Trimmed, so surrounding spaces neither fail the number check nor make an optional box
        // count as filled.
        const QString texto = Texto(valores, i - 1).trimmed();
        const bool vacia = campo.Opcional && texto.isEmpty();
        if (!rt::EsNumerico(texto) && !vacia)
            return Fallar(QStringLiteral("Por favor ingrese ") + campo.Articulo + campo.Tooltip + u'.', Foco::Caja, i, foco);
        // Rows with a fixed unit stop here, so the temperature, Positivo and unit-selection checks
        // apply only to rows with a list.
        if (campo.TipoUnidad.isEmpty())
            continue;
        // An optional box left empty holds no temperature, whatever unit its
        // list shows: only a number typed can lie at or below absolute zero.
        if (!vacia && ((rt::Val(texto) <= 0 && EsKelvin(Texto(unidades, i - 1))) ||
                       BajoCeroAbsoluto(campo, rt::Val(texto), Texto(unidades, i - 1))))
            return Fallar(QStringLiteral("La ") + campo.Tooltip + QStringLiteral(" no es válida."), Foco::Caja, i, foco);
        if (campo.Positivo && rt::Val(texto) <= 0) {
            // The article "el" picks the masculine message; any other article gets the feminine
            // one.
            const bool el = campo.Articulo.trimmed().compare(QStringLiteral("el"), Qt::CaseInsensitive) == 0;
            return Fallar((el ? QStringLiteral("El ") : QStringLiteral("La ")) + campo.Tooltip +
                              (el ? QStringLiteral(" no es válido.") : QStringLiteral(" no es válida.")),
                          Foco::Caja, i, foco);
        }
        // A row with no entry in `elegida` counts as having no selection.
        if (i - 1 >= static_cast<int>(elegida.size()) || !elegida[i - 1])
            return Fallar(QStringLiteral("Por favor seleccione la unidad para ") + campo.Articulo + campo.Tooltip + u'.',
                          Foco::Lista, i, foco);
    }
    return true;
}

bool AceptarLimiteProducto(std::int32_t tipoAnalisis, double temperaturaF, Foco &foco)
{
    const double tmax = modTesmora::TemperaturaMaximaProducto(tipoAnalisis);
    // Only a temperature strictly above the maximum asks; equal values pass.
    if (!(tmax < temperaturaF))
        return true;
    const QString nombre = modTesmora::NombreProducto(static_cast<std::int16_t>(tipoAnalisis), false);
    const QString pregunta = QStringLiteral("El Producto '") + nombre +
                             QStringLiteral("' de PELVANOR sólo puede utilizarse hasta ") + rt::TextoGeneral(tmax) +
                             QStringLiteral(" °F.");
    // OK, the default button, continues; only Cancel stops and puts the focus on box 1.
    if (MsgBox(pregunta, vb::vbOKCancel | vb::vbExclamation | vb::vbDefaultButton1, modTesmora::TituloAplicacion) ==
        vb::vbCancel) {
        foco = Foco{Foco::Caja, 1};
        return false;
    }
    return true;
}

bool ValidarTemperaturasCalor(std::int32_t tipoAnalisis, const classUnidades &unit, std::span<const QString> valores,
                              std::span<const QString> unidades, Foco &foco)
{
    const double ti = rt::Val(Texto(valores, 0));
    const double ts = rt::Val(Texto(valores, 1));
    const double ta = rt::Val(Texto(valores, 2));
    const QString u1 = Texto(unidades, 0);
    const QString u2 = Texto(unidades, 1);
    const QString u3 = Texto(unidades, 2);

    // The product's maximum service temperature: the user may go on.
    if (!AceptarLimiteProducto(tipoAnalisis, Convertir(unit, u1, QStringLiteral("°F"), ti).value_or(0.0), foco))
        return false;

    // Each later temperature, in the earlier one's unit, may not exceed it.
    if (const auto superficie = Convertir(unit, u2, u1, ts); superficie && ti < *superficie)
        return Fallar(QStringLiteral("La Temperatura de la Superficie del Aislamiento debe ser menor que la "
                                     "Temperatura Interior."),
                      Foco::Caja, 2, foco);
    if (const auto ambiente = Convertir(unit, u3, u2, ta); ambiente && ts < *ambiente)
        return Fallar(QStringLiteral("La Temperatura Ambiente debe ser menor que la Temperatura Superficial."), Foco::Caja,
                      3, foco);
    return true;
}

std::optional<double> Convertir(const classUnidades &unit, const QString &de, const QString &a, double valor)
{
    try {
        // Only ErrorEjecucion is turned into nothing; any other exception propagates.
        return unit.Convert(de, a, valor);
    } catch (const ErrorEjecucion &) {
        return std::nullopt;
    }
}

std::int16_t CodigoAcabado(const QString &texto)
{
    try {
        // A code that throws ErrorEjecucion while being converted gives 0.
        return rt::CInt(rt::Val(texto));
    } catch (const ErrorEjecucion &) {
        return 0;
    }
}

// --- Hot and cold windows ----------------------------------------------------------------

void AgregarCamposCalor(Tabla &t)
{
    // The order is relied on: ValidarTemperaturasCalor reads boxes 1 to 3 as interior, surface and
    // ambient.
    t.Campos.push_back(NuevoCampo(u"&Temperatura Interior:", u"Temperatura Interior", "TemperaturaInterior", "Temperatura"));
    t.Campos.push_back(NuevoCampo(u"Temperat&ura Superficie Aislamiento:", u"Temperatura de la Superficie del Aislamiento",
                                  "TemperaturaSuperficieAislamiento", "Temperatura"));
    t.Campos.push_back(NuevoCampo(u"Temperatura Am&biente:", u"Temperatura Ambiente", "TemperaturaAmbiente", "Temperatura"));
    Campo velocidad = NuevoCampo(u"&Velocidad del Aire:", u"Velocidad del Aire", "VelocidadAire", "Velocidad");
    // The speed list opens on mi/h, the unit the calculation uses.
    velocidad.UnidadInicial = MillasHora;
    t.Campos.push_back(velocidad);
}

void AgregarCamposFrio(Tabla &t, int etiquetaHumedad)
{
    // ValidarDatosFrio and ConvertirFrio address these seven rows by number, so their order must
    // not change.
    t.Campos.push_back(NuevoCampo(u"Temperatura &Interior:", u"Temperatura Interior", "TemperaturaInterior", "Temperatura"));
    t.Campos.push_back(NuevoCampo(u"Temperatura Bulbo &Seco (Temp. Ambiente):",
                                  u"Temperatura Bulbo Seco (Temperatura Ambiente)", "TemperaturaAmbiente", "Temperatura"));
    Campo humedo = NuevoCampo(u"Temperatura &Bulbo Húmedo:", u"Temperatura Bulbo Húmedo", "TemperaturaBulboHumedo",
                              "Temperatura");
    // The wet bulb may stay empty; it is stored as 0 and shown again only when it is not 0.
    humedo.Opcional = true;
    humedo.Mostrar = Reaparece::SiNoEsCero;
    t.Campos.push_back(humedo);
    t.Campos.push_back(NuevoCampo(u"Temperatura &Punto de Rocío:", u"Temperatura Punto de Rocío", "TemperaturaPuntoRocio",
                                  "Temperatura"));
    Campo humedad = NuevoCampo(u"&Humedad Relativa:", u"Humedad Relativa", "HumedadRelativa", "");
    // UnidadFija is what ActualizarVariables stores; EtiquetaUnidad is only the caption of the
    // label beside the box.
    humedad.UnidadFija = QStringLiteral("%");
    humedad.EtiquetaUnidad = QStringLiteral("%");
    humedad.IndiceEtiquetaUnidad = etiquetaHumedad;
    humedad.Opcional = true;
    humedad.Mostrar = Reaparece::SiEsPositivo;
    t.Campos.push_back(humedad);
    Campo coeficiente = NuevoCampo(u"Coeficiente de &Transmisión de Calor:", u"Coeficiente de Transmisión de Calor",
                                   "CoeficienteTransmisionCalor", "");
    // The stored unit text and the label caption are spelled differently; only UnidadFija reaches
    // the variable.
    coeficiente.UnidadFija = QStringLiteral("BTU plg/pie² h °F");
    coeficiente.EtiquetaUnidad = QStringLiteral("BTU pulg/pie² h °F");
    coeficiente.IndiceEtiquetaUnidad = etiquetaHumedad + 1;
    // The masculine article selects "El … no es válido" and "Por favor ingrese el …".
    coeficiente.Articulo = QStringLiteral("el ");
    t.Campos.push_back(coeficiente);
    Campo velocidad = NuevoCampo(u"&Velocidad del Aire:", u"Velocidad del Aire", "VelocidadAire", "Velocidad");
    velocidad.UnidadInicial = MillasHora;
    t.Campos.push_back(velocidad);
}

bool ValidarDatosFrio(const Tabla &tabla, std::int32_t tipoAnalisis, const classUnidades &unit,
                      std::span<const QString> valores, std::span<const QString> unidades,
                      const std::vector<bool> &elegida, Foco &foco)
{
    if (!ValidarCampos(tabla, valores, unidades, elegida, foco))
        return false;

    // Boxes are trimmed here before being read as numbers.
    auto valor = [&](int caja) { return rt::Val(Texto(valores, caja - 1).trimmed()); };
    auto unidad = [&](int fila) { return Texto(unidades, fila - 1); };
    const double ti = valor(1);
    const double ta = valor(2);
    const double tpr = valor(4);

    // The interior temperature is converted to °F for the product limit; a failed conversion
    // passes 0.
    if (!AceptarLimiteProducto(tipoAnalisis, Convertir(unit, unidad(1), GradosF, ti).value_or(0.0), foco))
        return false;

    // Each later temperature in the earlier one's unit.
    if (const auto ambiente = Convertir(unit, unidad(2), unidad(1), ta); ambiente && ti > *ambiente)
        return Fallar(QStringLiteral("La Temperatura Ambiente (Temperatura del Bulbo Seco) debe ser mayor que la "
                                     "Temperatura Interior."),
                      Foco::Caja, 2, foco);
    // The dew point is compared in the ambient's unit; equal values pass.
    if (const auto rocio = Convertir(unit, unidad(4), unidad(2), tpr); rocio && ta < *rocio)
        return Fallar(QStringLiteral("La Temperatura del Punto de Rocío debe ser menor que la Temperatura Ambiente."),
                      Foco::Caja, 4, foco);

    // The surface is kept 1 °F above the dew point: it must lie strictly
    // between the interior and the ambient temperature.
    const auto rocioF = Convertir(unit, unidad(4), GradosF, tpr);
    // Compared in °F: ambient 70 °F with dew point 69.5 °F gives 70.5, which is not below 70, so
    // it fails.
    if (const auto ambienteF = Convertir(unit, unidad(2), GradosF, ta); rocioF && ambienteF && !(*rocioF + 1 < *ambienteF))
        return Fallar(QStringLiteral("La Temperatura del Punto de Rocío debe ser por lo menos 1 °F menor que la "
                                     "Temperatura Ambiente."),
                      Foco::Caja, 4, foco);
    // Interior 40 °F with dew point 39 °F gives 40, which is not above 40, so it fails; the dew
    // point must exceed the interior minus 1 °F.
    if (const auto interiorF = Convertir(unit, unidad(1), GradosF, ti); rocioF && interiorF && !(*rocioF + 1 > *interiorF))
        return Fallar(QStringLiteral("La Temperatura del Punto de Rocío más 1 °F debe ser mayor que la Temperatura "
                                     "Interior."),
                      Foco::Caja, 4, foco);

    // The humidity may be 0, which is also what an empty box reads as; only negatives fail.
    if (valor(5) < 0)
        return Fallar(QStringLiteral("La ") + tabla.Tooltip(5) + QStringLiteral(" debe ser mayor que cero."), Foco::Caja,
                      5, foco);
    // The conductivity must be strictly positive.
    if (valor(6) <= 0)
        return Fallar(QStringLiteral("El ") + tabla.Tooltip(6) + QStringLiteral(" debe ser mayor que cero."), Foco::Caja,
                      6, foco);

    // A finish code the calculation's 16-bit argument cannot hold.
    for (int fila = 1; fila <= tabla.NumeroAcabados(); ++fila) {
        const int caja = tabla.CajaCodigo(fila);
        // Only the upper bound is tested here.
        if (valor(caja) > 32767)
            return Fallar(QStringLiteral("El ") + tabla.Tooltip(caja) + QStringLiteral(" no es válido."), Foco::Caja,
                          caja, foco);
    }
    return true;
}

CondicionesFrio ConvertirFrio(const classUnidades &unit, std::span<const QString> valores,
                              std::span<const QString> unidades)
{
    auto valor = [&](int caja) { return rt::Val(Texto(valores, caja - 1).trimmed()); };
    auto unidad = [&](int fila) { return Texto(unidades, fila - 1); };
    // Rows with a list are converted from their list's unit; rows 5 and 6 (humidity and
    // conductivity) are read raw.
    auto a = [&](int fila, const QString &destino) {
        return Convertir(unit, unidad(fila), destino, valor(fila)).value_or(0.0);
    };
    CondicionesFrio d;
    // The dew point's unit fills both the TS and TPR slots, since the surface temperature is
    // derived from the dew point.
    d.unitTemp = {unidad(1), unidad(4), unidad(2), unidad(3), unidad(4)};
    d.TI = a(1, GradosF);
    d.TA = a(2, GradosF);
    d.TBH = a(3, GradosF);
    d.TPR = a(4, GradosF);
    // The surface is derived rather than typed: dew point 50 °F gives TS 51 °F.
    d.TS = d.TPR + 1.0;
    // Indices 2 and 4 are boxes 3 and 5, the optional wet bulb and humidity.
    d.hayTBH = !Texto(valores, 2).trimmed().isEmpty();
    d.hayHR = !Texto(valores, 4).trimmed().isEmpty();
    d.HR = valor(5);
    d.K = valor(6);
    d.V = a(7, MillasHora);
    return d;
}

// --- Surface finishes ----------------------------------------------------------------

Acabado AcabadoSuperficieExterior()
{
    // Values follow the declaration order of Acabado: label, two tooltips, two variables, status
    // prefix, tooltip prefix, prompt part.
    return {QStringLiteral("Superficie &Exterior Aislamiento:"),
            QStringLiteral("Código Material de la Superficie Exterior del Aislamiento"),
            QStringLiteral("Emisividad de la Superficie Exterior del Aislamiento"),
            QStringLiteral("CodigoMaterialSuperficieAislamiento"),
            QStringLiteral("EmisividadSuperficieAislamiento"),
            QStringLiteral("Material Superficie Aislamiento: "),
            QStringLiteral("Nombre Material de la Superficie Exterior del Aislamiento"),
            QStringLiteral("Superficie Exterior de Aislamiento")};
}

Acabado AcabadoSuperficieDesnuda()
{
    return {QStringLiteral("Superficie &Desnuda:"),
            QStringLiteral("Código Material de la Superficie Desnuda"),
            QStringLiteral("Emisividad de la Superficie Desnuda"),
            QStringLiteral("CodigoMaterialSuperficieDesnuda"),
            QStringLiteral("EmisividadSuperficieDesnuda"),
            QStringLiteral("Material Superficie Desnuda: "),
            QStringLiteral("Nombre Material de la Superficie Desnuda"),
            QStringLiteral(" Superficie Desnuda")};
}

Consulta DecidirConsulta(const QString &codigo, bool leerEmisividadBD, bool baseDatosDisponible)
{
    Consulta c;
    const double valor = rt::Val(codigo);
    // An empty code always empties the emissivity box; a zero code empties it only when the
    // emissivity is read from the database.
    if (codigo.trimmed().isEmpty())
        c.VaciarEmisividad = true;
    else if (valor == 0 && leerEmisividadBD)
        c.VaciarEmisividad = true;
    // A lookup needs a nonzero number and an available database; if CLng throws, Consultar stays
    // false and nothing is looked up.
    if (rt::EsNumerico(codigo) && valor != 0 && baseDatosDisponible) {
        try {
            c.Codigo = rt::CLng(valor);
            c.Consultar = true;
        } catch (const ErrorEjecucion &) {
        }
    }
    return c;
}

std::optional<QString> PedirEmisividad(const QString &parte)
{
    const QString titulo = QStringLiteral("Emisividad");
    const int aviso = vb::vbExclamation | vb::vbOKOnly;
    // Loops until an acceptable value or an empty answer; each refusal shows its warning and asks
    // again.
    for (;;) {
        const QString respuesta =
            InputBox(QStringLiteral("Ingrese el valor de la Emisividad de la ") + parte + u':', titulo).trimmed();
        if (respuesta.isEmpty())
            return std::nullopt;
        if (!rt::EsNumerico(respuesta)) {
            MsgBox(QStringLiteral("Por favor ingrese un valor numérico."), aviso, titulo);
            continue;
        }
        const double valor = rt::Val(respuesta);
        // The range is inclusive: 0 and 1 are both accepted.
        if (valor < 0 || valor > 1) {
            MsgBox(QStringLiteral("El valor de la Emisividad debe estar entre 0 y 1."), aviso, titulo);
            continue;
        }
        // Formatted as VistaDesdeVariables formats emissivities, with any comma turned into a
        // point.
        return modTesmora::CambiarComaPorPunto(rt::Formato(valor, QStringLiteral("0.0##")));
    }
}

}  // namespace TablaEntrada
