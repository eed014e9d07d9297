#include "flat/EntradaPlanaCaliente.h"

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

namespace EntradaPlana {

namespace {

const QString kGradosF = QStringLiteral("°F");
const QString kMillasHora = QStringLiteral("mi/h");

bool EsKelvin(const QString &unidad) { return unidad.compare(QStringLiteral("K"), Qt::CaseInsensitive) == 0; }

// A typed character replaces the selection; a full box refuses it.
Tecla Insertar(int indice, const QString &texto, int inicio, int largo, QChar c)
{
    if (texto.size() - largo >= LargoMaximo(indice))
        return {};
    Tecla t;
    t.accion = Tecla::Reemplazar;
    t.Texto = texto.left(inicio) + c + texto.mid(inicio + largo);
    t.Cursor = inicio + 1;
    return t;
}

}  // namespace

QString Variable(int indice)
{
    switch (indice) {
    case 1: return QStringLiteral("TemperaturaInterior");
    case 2: return QStringLiteral("TemperaturaSuperficieAislamiento");
    case 3: return QStringLiteral("TemperaturaAmbiente");
    case 4: return QStringLiteral("VelocidadAire");
    case 5: return QStringLiteral("CodigoMaterialSuperficieAislamiento");
    case 6: return QStringLiteral("EmisividadSuperficieAislamiento");
    case 7: return QStringLiteral("CodigoMaterialSuperficieDesnuda");
    case 8: return QStringLiteral("EmisividadSuperficieDesnuda");
    default: return QString();
    }
}

QString Tooltip(int indice)
{
    switch (indice) {
    case 1: return QStringLiteral("Temperatura Interior");
    case 2: return QStringLiteral("Temperatura de la Superficie del Aislamiento");
    case 3: return QStringLiteral("Temperatura Ambiente");
    case 4: return QStringLiteral("Velocidad del Aire");
    case 5: return QStringLiteral("Código Material de la Superficie Exterior del Aislamiento");
    case 6: return QStringLiteral("Emisividad de la Superficie Exterior del Aislamiento");
    case 7: return QStringLiteral("Código Material de la Superficie Desnuda");
    case 8: return QStringLiteral("Emisividad de la Superficie Desnuda");
    default: return QString();
    }
}

QString Etiqueta(int indice)
{
    switch (indice) {
    case 1: return QStringLiteral("&Temperatura Interior:");
    case 2: return QStringLiteral("Temperat&ura Superficie Aislamiento:");
    case 3: return QStringLiteral("Temperatura Am&biente:");
    case 4: return QStringLiteral("&Velocidad del Aire:");
    case 5: return QStringLiteral("Superficie &Exterior Aislamiento:");
    case 6: return QStringLiteral("Superficie &Desnuda:");
    case 7: return QStringLiteral("Código Material :");
    case 8: return QStringLiteral("Emisividad:");
    default: return QString();
    }
}

int LargoMaximo(int indice) { return EsCodigo(indice) ? LargoCodigo : LargoValor; }

Tecla FiltrarTecla(int indice, const QString &texto, int inicioSeleccion, int largoSeleccion, const QString &unidad,
                   QChar c)
{
    const int inicio = std::clamp(inicioSeleccion, 0, static_cast<int>(texto.size()));
    const int largo = std::clamp(largoSeleccion, 0, static_cast<int>(texto.size()) - inicio);

    if (c >= u'0' && c <= u'9')
        return Insertar(indice, texto, inicio, largo, c);

    if (c == u'-') {
        // A leading minus, for the temperatures only, and never in kelvin;
        // typed over a selection it is judged on the text it leaves.
        if (indice >= 1 && indice <= 3 && CajaTexto::AdmiteSigno({texto, inicio, largo}) && !EsKelvin(unidad))
            return Insertar(indice, texto, inicio, largo, c);
        return {};
    }

    if (c == u'.' || c == u',') {
        if (EsCodigo(indice))
            return {};
        // A point never stands alone: an empty box or a lone minus gets its
        // zero first.
        QString base = texto;
        int cursor = inicio;
        int seleccion = largo;
        if (base.isEmpty()) {
            base = QStringLiteral("0");
            cursor = 1;
            seleccion = 0;
        } else if (base == QStringLiteral("-")) {
            base = base.left(inicio) + u'0' + base.mid(inicio + largo);
            cursor = std::min(2, static_cast<int>(base.size()));
            seleccion = 0;
        }
        if (base.contains(u'.'))
            return {};
        Tecla t = Insertar(indice, base, cursor, seleccion, u'.');
        return t;
    }

    if (c == u'\b') {
        Tecla t;
        t.accion = Tecla::Aceptar;
        return t;
    }

    if (c == u'\r') {
        Tecla t;
        if (rt::EsNumerico(texto))
            t.Tabs = EsCodigo(indice) ? 2 : 1;
        return t;
    }

    return {};
}

bool DatosCompletos(const Valores &valores)
{
    for (const QString &v : valores)
        if (!rt::EsNumerico(v))
            return false;
    return true;
}

void ActualizarVariables(classUnidades &unit, const Valores &valores, const TextosUnidad &unidades)
{
    for (int i = 1; i <= NumeroCajas; ++i)
        unit.ModifyVariable(Variable(i), rt::Val(valores[i - 1]), i <= NumeroListas ? unidades[i - 1] : QString());
}

Vista VistaDesdeVariables(const classUnidades &unit)
{
    using modTesmora::CambiarComaPorPunto;
    Vista v;
    for (int i = 1; i <= NumeroListas; ++i)
        v.PosicionUnidad[i - 1] = unit.getIndexUnit(unit.getUnitVariable(Variable(i))) - 1;
    for (int i = 1; i <= NumeroCajas; ++i) {
        const double valor = unit.getValueVariable(Variable(i));
        if (EsCodigo(i))
            v.Valor[i - 1] = rt::TextoGeneral(valor);
        else if (i == 6 || i == 8)
            v.Valor[i - 1] = CambiarComaPorPunto(rt::Formato(valor, QStringLiteral("0.0##")));
        else
            v.Valor[i - 1] = CambiarComaPorPunto(rt::Formato(valor, QStringLiteral("0.0#")));
    }
    return v;
}

bool ValidarDatos(const Entrada &entrada, const classUnidades &unit, Foco &foco)
{
    const int aviso = vb::vbExclamation | vb::vbOKOnly;
    auto falla = [&](const QString &mensaje, Foco::Control control, int indice) {
        MsgBox(mensaje, aviso, modTesmora::TituloAplicacion);
        foco = Foco{control, indice};
        return false;
    };
    foco = Foco{};

    for (int i = 1; i <= NumeroListas; ++i) {
        const QString texto = entrada.Valor[i - 1].trimmed();
        const QString campo = Tooltip(i);
        if (!rt::EsNumerico(texto))
            return falla(QStringLiteral("Por favor ingrese la ") + campo + u'.', Foco::Caja, i);
        if (rt::Val(texto) <= 0 && EsKelvin(entrada.Unidad[i - 1]))
            return falla(QStringLiteral("La ") + campo + QStringLiteral(" no es válida."), Foco::Caja, i);
        if (!entrada.UnidadElegida[i - 1])
            return falla(QStringLiteral("Por favor seleccione la unidad para la ") + campo + u'.', Foco::Lista, i);
    }

    const double ti = rt::Val(entrada.Valor[0]);
    const double ts = rt::Val(entrada.Valor[1]);
    const double ta = rt::Val(entrada.Valor[2]);

    // The product's maximum service temperature: the user may go on.
    double tif = 0.0;
    try {
        tif = unit.Convert(entrada.Unidad[0], kGradosF, ti);
    } catch (const ErrorEjecucion &) {
    }
    const double tmax = modTesmora::TemperaturaMaximaProducto(entrada.TipoAnalisis);
    if (tmax < tif) {
        const QString nombre = modTesmora::NombreProducto(static_cast<std::int16_t>(entrada.TipoAnalisis), false);
        const QString pregunta = QStringLiteral("El Producto '") + nombre +
                                 QStringLiteral("' de PELVANOR sólo puede utilizarse hasta ") + rt::TextoGeneral(tmax) +
                                 QStringLiteral(" °F.");
        if (MsgBox(pregunta, vb::vbOKCancel | vb::vbExclamation | vb::vbDefaultButton1, modTesmora::TituloAplicacion) ==
            vb::vbCancel) {
            foco = Foco{Foco::Caja, 1};
            return false;
        }
    }

    // Each later temperature, in the earlier one's unit, may not exceed it.
    try {
        const double superficie = unit.Convert(entrada.Unidad[1], entrada.Unidad[0], ts);
        if (ti < superficie)
            return falla(QStringLiteral("La Temperatura de la Superficie del Aislamiento debe ser menor que la "
                                        "Temperatura Interior."),
                         Foco::Caja, 2);
    } catch (const ErrorEjecucion &) {
    }
    try {
        const double ambiente = unit.Convert(entrada.Unidad[2], entrada.Unidad[1], ta);
        if (ts < ambiente)
            return falla(QStringLiteral("La Temperatura Ambiente debe ser menor que la Temperatura Superficial."),
                         Foco::Caja, 3);
    } catch (const ErrorEjecucion &) {
    }
    return true;
}

DatosPlanaCaliente DatosCalculo(const Entrada &entrada, const classUnidades &unit)
{
    DatosPlanaCaliente d;
    d.unitTemp = {entrada.Unidad[0], entrada.Unidad[1], entrada.Unidad[2]};
    // A step that fails leaves its value at zero and the next one runs.
    auto paso = [](auto &&f) {
        try {
            f();
        } catch (const ErrorEjecucion &) {
        }
    };
    paso([&] { d.TI = unit.Convert(entrada.Unidad[0], kGradosF, rt::Val(entrada.Valor[0])); });
    paso([&] { d.TS = unit.Convert(entrada.Unidad[1], kGradosF, rt::Val(entrada.Valor[1])); });
    paso([&] { d.TA = unit.Convert(entrada.Unidad[2], kGradosF, rt::Val(entrada.Valor[2])); });
    paso([&] { d.V = unit.Convert(entrada.Unidad[3], kMillasHora, rt::Val(entrada.Valor[3])); });
    d.EM = rt::Val(entrada.Valor[5]);
    d.EM1 = rt::Val(entrada.Valor[7]);
    paso([&] { d.IdSA = rt::CInt(rt::Val(entrada.Valor[4])); });
    paso([&] { d.IdSD = rt::CInt(rt::Val(entrada.Valor[6])); });
    d.MaterialSA = entrada.MaterialSA;
    d.MaterialSD = entrada.MaterialSD;
    d.TipoAnalisis = entrada.TipoAnalisis;
    d.Graficar = false;
    d.TipoG = 0;
    return d;
}

Consulta DecidirConsulta(const QString &codigo, bool leerEmisividadBD, bool baseDatosDisponible)
{
    Consulta c;
    const double valor = rt::Val(codigo);
    if (codigo.trimmed().isEmpty())
        c.VaciarEmisividad = true;
    else if (valor == 0 && leerEmisividadBD)
        c.VaciarEmisividad = true;
    if (rt::EsNumerico(codigo) && valor != 0 && baseDatosDisponible) {
        try {
            c.Codigo = rt::CLng(valor);
            c.Consultar = true;
        } catch (const ErrorEjecucion &) {
        }
    }
    return c;
}

int CajaCodigo(int fila) { return fila == 2 ? 7 : 5; }

QString PrefijoEstado(int fila)
{
    return fila == 2 ? QStringLiteral("Material Superficie Desnuda: ") : QStringLiteral("Material Superficie Aislamiento: ");
}

QString PrefijoTooltip(int fila)
{
    return fila == 2 ? QStringLiteral("Nombre Material de la Superficie Desnuda")
                     : QStringLiteral("Nombre Material de la Superficie Exterior del Aislamiento");
}

QString ParteEmisividad(int fila)
{
    return fila == 2 ? QStringLiteral(" Superficie Desnuda") : QStringLiteral("Superficie Exterior de Aislamiento");
}

std::optional<QString> PedirEmisividad(int fila)
{
    const QString titulo = QStringLiteral("Emisividad");
    const int aviso = vb::vbExclamation | vb::vbOKOnly;
    for (;;) {
        const QString respuesta =
            InputBox(QStringLiteral("Ingrese el valor de la Emisividad de la ") + ParteEmisividad(fila) + u':', titulo)
                .trimmed();
        if (respuesta.isEmpty())
            return std::nullopt;
        if (!rt::EsNumerico(respuesta)) {
            MsgBox(QStringLiteral("Por favor ingrese un valor numérico."), aviso, titulo);
            continue;
        }
        const double valor = rt::Val(respuesta);
        if (valor < 0 || valor > 1) {
            MsgBox(QStringLiteral("El valor de la Emisividad debe estar entre 0 y 1."), aviso, titulo);
            continue;
        }
        return modTesmora::CambiarComaPorPunto(rt::Formato(valor, QStringLiteral("0.0##")));
    }
}

}  // namespace EntradaPlana
