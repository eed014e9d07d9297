/*
 * Builds a runtime error from a number and a description, taking the standard text for the number
 * when no description is given.
 */
#include "runtime/ErrorEjecucion.h"

// what_ is made once from the description, so what() hands out a pointer that stays valid as long
// as the object lives.
ErrorEjecucion::ErrorEjecucion(int number, QString description)
    : number_(number), description_(std::move(description)), what_(description_.toStdString())
{
}

ErrorEjecucion::ErrorEjecucion(int number) : ErrorEjecucion(number, DescripcionEstandar(number)) {}

QString ErrorEjecucion::DescripcionEstandar(int number)
{
    switch (number) {
    case LlamadaNoValida: return QStringLiteral("Llamada a procedimiento o argumento no válido");
    case Desbordamiento: return QStringLiteral("Desbordamiento");
    case SubindiceFueraDeIntervalo: return QStringLiteral("Subíndice fuera del intervalo");
    case DivisionPorCero: return QStringLiteral("División por cero");
    case TiposNoCoinciden: return QStringLiteral("No coinciden los tipos");
    case ArchivoNoEncontrado: return QStringLiteral("No se ha encontrado el archivo");
    case ErrorAccesoRuta: return QStringLiteral("Error de acceso a la ruta o el archivo");
    case RutaNoEncontrada: return QStringLiteral("No se ha encontrado la ruta de acceso");
    // Every number not listed above gets this generic text.
    default: return QStringLiteral("Error definido por la aplicación o por el objeto");
    }
}
