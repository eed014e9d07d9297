/*
 * Keeps the 14 insulation products in a table indexed by type minus one and derives each type's
 * case, display name, maximum temperature and conductivity from it. Types outside 1 to 14 find no
 * entry and give an empty name, a maximum of 0 and a conductivity of 0.
 */
#include "shell/Productos.h"

#include "runtime/Aritmetica.h"

namespace modTesmora {

namespace {

// maxima is what TemperaturaMaximaProducto returns; a and b are the factors of the conductivity
// a·exp(b·t).
struct Producto {
    const char16_t *nombre;
    double maxima;
    double a;
    double b;
};

constexpr Producto kProductos[14] = {
    {u"Mantas Aislantes de 80 kg/m³", 1400, 0.217, 0.0019},
    {u"Mantas Aislantes de 100 kg/m³", 1400, 0.2199, 0.0017},
    {u"Mantas Aislantes de 140 kg/m³", 1400, 0.234, 0.0015},
    {u"Kestran", 650, 0.21, 0.0022},
    {u"Velquor", 650, 0.234, 0.0022},
    {u"Ambrisk", 850, 0.21, 0.0022},
    {u"Placa Térmica", 850, 0.212, 0.002},
    {u"Mantas para Tubería", 1400, 0.234, 0.0015},
    {u"Kestran", 650, 0.21, 0.0022},
    {u"Velquor", 650, 0.234, 0.0022},
    {u"Ambrisk", 850, 0.21, 0.0022},
    {u"Cañuelas", 850, 0.2219, 0.0018},
    {u"Láminas de Poliuretano", 850, 0.20304, 0.00214},
    {u"Cañuelas de Poliuretano", 850, 0.20304, 0.00209},
};

// Type 1 is kProductos[0] and type 14 is kProductos[13]; 0, 15 and negatives give nullptr.
const Producto *Buscar(int tipo) { return tipo >= 1 && tipo <= 14 ? &kProductos[tipo - 1] : nullptr; }

}  // namespace

CasoProducto CasoDeProducto(int tipo)
{
    if (tipo >= 1 && tipo <= 7)
        return CasoProducto::PlanaCaliente;
    if (tipo >= 8 && tipo <= 12)
        return CasoProducto::CilindricaCaliente;
    if (tipo == 13)
        return CasoProducto::PlanaFria;
    if (tipo == 14)
        return CasoProducto::CilindricaFria;
    return CasoProducto::Ninguno;
}

// Example: type 13 with conCaso gives "Láminas de Poliuretano (Superficies Planas - Frío)".
QString NombreProducto(std::int16_t tipo, bool conCaso)
{
    const Producto *p = Buscar(tipo);
    if (!p)
        return QString();
    QString nombre = QString::fromUtf16(p->nombre);
    if (conCaso) {
        switch (CasoDeProducto(tipo)) {
        case CasoProducto::PlanaCaliente: nombre += QStringLiteral(" (Superficies Planas - Calor)"); break;
        case CasoProducto::CilindricaCaliente: nombre += QStringLiteral(" (Superficies Cilíndricas - Calor)"); break;
        case CasoProducto::PlanaFria: nombre += QStringLiteral(" (Superficies Planas - Frío)"); break;
        case CasoProducto::CilindricaFria: nombre += QStringLiteral(" (Superficies Cilíndricas - Frío)"); break;
        case CasoProducto::Ninguno: break;
        }
    }
    return nombre;
}

double TemperaturaMaximaProducto(std::int32_t tipo)
{
    const Producto *p = Buscar(tipo);
    return p ? p->maxima : 0.0;
}

double CalcularConductividad(std::int16_t tipo, double t)
{
    const Producto *p = Buscar(tipo);
    const double a = p ? p->a : 0.0;
    const double b = p ? p->b : 0.0;
    // Example: type 1 at t = 0 gives 0.217 · exp(0) = 0.217. An unknown type has both factors 0,
    // so the result is 0 for any t.
    return rt::Multiplicar(a, rt::Exponencial(rt::Multiplicar(b, t)));
}

// Types 1 to 3 share 100, and 4 to 19 give 101 to 116 (type 5 gives 102). The range runs past the
// 14 products.
std::int32_t CodigoTipo(std::int16_t tipo)
{
    if (tipo >= 1 && tipo <= 3)
        return 100;
    if (tipo >= 4 && tipo <= 19)
        return 97 + tipo;
    return 0;
}

QString NombreFolleto(std::int32_t) { return QString(); }

void AbrirDocumento(const QString &, std::int32_t) {}

}  // namespace modTesmora
