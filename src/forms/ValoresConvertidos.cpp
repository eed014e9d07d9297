/*
 * Keeps, for each box index, the exact number a unit conversion produced and the rounded text it
 * returned for that box. Later conversions and calculations use the kept number while the box
 * still shows that text. Cambio forgets the kept number as soon as the text differs, and Valor
 * ignores it in that case.
 */
#include "forms/ValoresConvertidos.h"

#include "runtime/TextoNumero.h"

ConversionTexto ValoresConvertidos::Convertir(int caja, const QString &texto, const QString &origen,
                                              const QString &destino)
{
    const std::optional<double> guardado = Valor(caja, texto);
    // A kept number is converted as it is, and a box without one has its text parsed, so a chain
    // of conversions never rereads a rounded text that this class wrote.
    ConversionTexto r = guardado ? ConvertirValor(*guardado, origen, destino) : ConvertirValorTexto(texto, origen, destino);
    if (r.Valor)
        guardados_[caja] = {*r.Valor, r.Texto};
    else
        guardados_.erase(caja);
    return r;
}

void ValoresConvertidos::Cambio(int caja, const QString &texto)
{
    const auto g = guardados_.find(caja);
    if (g != guardados_.end() && g->second.Texto != texto)
        guardados_.erase(g);
}

std::optional<double> ValoresConvertidos::Valor(int caja, const QString &texto) const
{
    const auto g = guardados_.find(caja);
    if (g == guardados_.end() || g->second.Texto != texto)
        return std::nullopt;
    return g->second.Valor;
}

QString ValoresConvertidos::TextoCalculo(int caja, const QString &texto) const
{
    const std::optional<double> v = Valor(caja, texto);
    return v ? rt::TextoExacto(*v) : texto;
}
