#include "reports/InformeDatos.h"

#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"
#include "forms/frmDatosEntradaBase.h"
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

namespace InformeDatos {

namespace {

constexpr int kErrorMiembro = 438;
const QString kCrLf = QStringLiteral("\r\n");

[[noreturn]] void FaltaMiembro()
{
    throw ErrorEjecucion(kErrorMiembro, QStringLiteral("El objeto no admite esta propiedad o método"));
}

template <typename T> T *Control(T *control)
{
    if (!control)
        FaltaMiembro();
    return control;
}

QString Numero(double valor, const QString &patron) { return modTesmora::CambiarComaPorPunto(rt::Formato(valor, patron)); }

QString TituloEntrada(const QString &tipo)
{
    if (tipo == u"1")
        return QStringLiteral("Transferencia de Calor para Superficies Planas (Calor)");
    if (tipo == u"5")
        return QStringLiteral("Transferencia de Calor para Superficies Cilíndricas (Calor)");
    throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
}

// The unit inside a caption: from character `desde` (counted from 1) up to
// the character before the first `fin`.
QString UnidadDeEtiqueta(const QString &caption, int desde, QChar fin)
{
    const qsizetype p = caption.indexOf(fin);
    if (p < 0 || p < desde - 1)
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    return caption.mid(desde - 1, p - (desde - 1));
}

// A money box's text without its leading currency symbol.
QString SinSimbolo(const QString &texto, const QString &simbolo) { return texto.mid(simbolo.size()); }

}  // namespace

void LlenarEntrada(GridModel &g, const frmDatosEntradaBase &frm, const QString &tipo)
{
    const QString titulo = TituloEntrada(tipo);
    const bool plana = tipo == u"1";
    // Boxes: the last one, those with a unit list, and the finish codes with
    // the field of their name row.
    const int ultima = plana ? 8 : 7;
    const int conUnidad = plana ? 4 : 5;
    auto campoTras = [&](int i) { return plana ? (i == 5 ? 1 : i == 7 ? 2 : 0) : (i == 6 ? 1 : 0); };

    g.setCols(2);
    g.setRows(plana ? 13 : 11);
    QStringList campos{QStringLiteral("."), frm.MaterialSA()};
    if (plana)
        campos << frm.MaterialSD();
    campos << QString();
    g.setTagFields(campos);
    g.setMergeCells(GridModel::MergeFree);

    g.EscribirFilaTitulo(0, (modTesmora::NombreEmpresa + kCrLf).toUpper());
    g.EscribirFilaTitulo(1, (titulo + kCrLf + QStringLiteral("Datos de Entrada") + kCrLf + kCrLf).toUpper());
    g.setTextMatrix(2, 0, QStringLiteral("Producto"));
    g.setTextMatrix(2, 1, modTesmora::NombreProducto(static_cast<std::int16_t>(frm.TipoAnalisis()), false));

    const auto kind = static_cast<std::int16_t>(tipo.toInt());
    int fila = 2;
    for (int i = 1; i <= ultima; ++i) {
        ++fila;
        QString valor = Control(frm.txtValor(i))->text();
        if (i <= conUnidad)
            valor += QStringLiteral(" ") + Control(frm.cboUnidad(i))->currentText();
        g.setTextMatrix(fila, 0, EtiquetaFila(kind, static_cast<std::int16_t>(fila - 2)));
        g.setTextMatrix(fila, 1, valor);
        if (const int campo = campoTras(i)) {
            ++fila;
            g.MarcarFilaCampo(fila, campo);
            g.setTextMatrix(fila, 0, EtiquetaFila(kind, static_cast<std::int16_t>(fila - 2)));
        }
    }
}

void LlenarEconomicoPlano(GridModel &g, const frmAnalisisEconomicoSuperficiesPlanas &frm)
{
    const auto &d = frm.Datos();
    constexpr std::int16_t kTipo = 3;
    auto etiqueta = [](int i) { return EtiquetaFila(kTipo, static_cast<std::int16_t>(i)); };
    auto texto = [&](int i) { return Control(frm.txtValor(i))->text(); };
    const QString producto = modTesmora::NombreProducto(static_cast<std::int16_t>(frm.TipoAnalisis()), false);
    const QString simbolo = Unidades().getUnitCurrency(d.Moneda);

    g.setRows(1);
    g.setCols(3);
    g.setMergeCells(GridModel::MergeFree);
    g.setTagFields({QStringLiteral("."), d.Vendedor, d.Comprador, d.Trabajo, producto, d.MaterialSA, d.MaterialSD,
                    QString()});

    QString titulo = (modTesmora::NombreEmpresa + kCrLf + kCrLf +
                      QStringLiteral("Analisis Económico para Superficies Planas (Calor)") + kCrLf + producto + kCrLf +
                      QStringLiteral("Fecha: ") + rt::FormatoFecha(d.Fecha.date()) + kCrLf + kCrLf)
                         .toUpper();
    titulo.replace(QStringLiteral("KG/M³"), QStringLiteral("kg/m³"), Qt::CaseInsensitive);
    g.EscribirFilaTitulo(0, titulo);

    int fila = 0;
    const struct {
        const QString &texto;
        QString etiqueta;
    } encabezado[3] = {{d.Vendedor, QStringLiteral("Empresa que realiza el estudio:")},
                       {d.Comprador, QStringLiteral("Cálculos hechos para:")},
                       {d.Trabajo, QStringLiteral("Trabajo:")}};
    for (int k = 0; k < 3; ++k) {
        if (encabezado[k].texto.isEmpty())
            continue;
        g.setRows(g.Rows() + 1);
        ++fila;
        g.MarcarFilaCampo(fila, k + 1);
        g.setTextMatrix(fila, 0, encabezado[k].etiqueta);
    }

    g.setRows(g.Rows() + 39);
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
    const QString poder = UnidadDeEtiqueta(Control(frm.lblEtiqueta(8))->text(), 20, u')');
    const QString precio = UnidadDeEtiqueta(Control(frm.lblEtiqueta(7))->text(), 28, u':');

    escribir(etiqueta(1), d.unitTI, Numero(d.TI, QStringLiteral("0.0#")));
    escribir(etiqueta(2), d.unitTS, Numero(d.TS, QStringLiteral("0.0#")));
    escribir(etiqueta(3), d.unitTA, Numero(d.TA, QStringLiteral("0.0#")));
    escribir(etiqueta(4), QStringLiteral("mi/h"), Numero(d.V, QStringLiteral("0.0#")));
    escribir(etiqueta(5), d.MaterialSA, QString());
    g.MarcarFilaCampo(fila, 5);
    escribir(etiqueta(6), QString(), Numero(d.EM, QStringLiteral("0.0##")));
    escribir(etiqueta(7), d.MaterialSD, QString());
    g.MarcarFilaCampo(fila, 6);
    escribir(etiqueta(8), QString(), Numero(d.EM1, QStringLiteral("0.0##")));
    escribir(etiqueta(9), QStringLiteral("plg"), Numero(d.LD, QStringLiteral("0.0#")));
    escribir(etiqueta(10), QStringLiteral("h"), Control(frm.cboHorasTrabajadas())->currentText());
    escribir(etiqueta(11), QString(), texto(6));
    escribir(etiqueta(12), poder, texto(8));
    escribir(etiqueta(13) + precio, simbolo, texto(7));
    escribir(etiqueta(14), QStringLiteral("%"), texto(0));

    // Face up, vertical, face down.
    const double QT[3] = {d.QT1D, d.QT2D, d.QT3D};
    const double QD[3] = {d.QD1D, d.QD2D, d.QD3D};
    const double E[3] = {d.E1D, d.E2D, d.E3D};
    const QString flujo = QStringLiteral("BTU/pie² h");
    for (int n = 1; n <= 3; ++n) {
        ++fila;
        g.setMergeRow(fila, true);
        g.setTextMatrix(fila, 0, etiqueta(14 + n) + kCrLf);
        escribir(etiqueta(18), flujo, Numero(QT[n - 1], QStringLiteral("0.0#")));
        escribir(etiqueta(19), flujo, Numero(QD[n - 1], QStringLiteral("0.0#")));
        escribir(etiqueta(20), QStringLiteral("%"), Numero(E[n - 1], QStringLiteral("0.0#")));
        escribir(etiqueta(21), Control(frm.cboUnidad(n))->currentText(), texto(n));
        escribir(etiqueta(22), simbolo, SinSimbolo(texto(8 + n), simbolo));
    }

    ++fila;  // left empty
    escribir(etiqueta(23), simbolo, SinSimbolo(texto(12), simbolo));
    escribir(etiqueta(24), simbolo, rt::Formato(d.CostoTotalSD, QStringLiteral("0,000.0#")));
    escribir(etiqueta(25), simbolo, rt::Formato(d.CostoTotalSA, QStringLiteral("0,000.0#")));
}

}  // namespace InformeDatos

namespace {

// The economic window's header as the header dialog reads and writes it.
class EncabezadoEconomicoPlano : public IVentanaEncabezado {
public:
    explicit EncabezadoEconomicoPlano(frmAnalisisEconomicoSuperficiesPlanas &frm) : frm_(frm) {}
    EncabezadoInforme Encabezado() const override
    {
        const auto &d = frm_.Datos();
        EncabezadoInforme e;
        e.Fecha = d.Fecha;
        e.Vendedor = d.Vendedor;
        e.Comprador = d.Comprador;
        e.Trabajo = d.Trabajo;
        e.hayEncabezado = d.hayEncabezado;
        return e;
    }
    void setEncabezado(const EncabezadoInforme &e) override
    {
        auto &d = frm_.Datos();
        d.Fecha = e.Fecha;
        d.Vendedor = e.Vendedor;
        d.Comprador = e.Comprador;
        d.Trabajo = e.Trabajo;
        d.hayEncabezado = e.hayEncabezado;
    }

private:
    frmAnalisisEconomicoSuperficiesPlanas &frm_;
};

}  // namespace

Formulario *GenerarInformeDatos(Formulario *frm)
{
    QPointer<frmImprimirAux> informe;
    try {
        if (!frm)
            throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
        informe = new frmImprimirAux;
        informe->setCaption(frm->Caption());
        const QString tipo = frm->Tag();
        if (tipo == u"1" || tipo == u"5") {
            auto *entrada = dynamic_cast<frmDatosEntradaBase *>(frm);
            if (!entrada)
                InformeDatos::FaltaMiembro();
            InformeDatos::LlenarEntrada(*informe->MSFG(), *entrada, tipo);
        } else if (tipo == u"3") {
            QPointer<frmAnalisisEconomicoSuperficiesPlanas> economico =
                dynamic_cast<frmAnalisisEconomicoSuperficiesPlanas *>(frm);
            if (!economico)
                InformeDatos::FaltaMiembro();
            informe->MSFG()->setRows(1);
            informe->MSFG()->setCols(3);
            informe->MSFG()->setMergeCells(GridModel::MergeFree);
            EncabezadoEconomicoPlano encabezado(*economico);
            PedirEncabezado(&encabezado);
            if (!economico || !informe)
                return nullptr;
            InformeDatos::LlenarEconomicoPlano(*informe->MSFG(), *economico);
        }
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

void RegistrarInformeDatos()
{
    modTesmora::ServiciosDeExportacion().GenerarInformeDatos = [](Formulario *frm) { return GenerarInformeDatos(frm); };
}
