#pragma once
// The one error type of the program: a number and a description, as the
// language runtime reports them. Every entry point with an error trap catches
// it and shows the description.
#include <QString>
#include <exception>
#include <string>

class ErrorEjecucion : public std::exception {
public:
    // The runtime's own numbers.
    enum : int {
        LlamadaNoValida = 5,
        Desbordamiento = 6,
        SubindiceFueraDeIntervalo = 9,
        DivisionPorCero = 11,
        TiposNoCoinciden = 13,
        ArchivoNoEncontrado = 53,
        ErrorAccesoRuta = 75,
        RutaNoEncontrada = 76,
    };

    ErrorEjecucion(int number, QString description);
    // An error of the runtime with its standard Spanish description.
    explicit ErrorEjecucion(int number);

    int Number() const { return number_; }
    const QString &Description() const { return description_; }
    const char *what() const noexcept override { return what_.c_str(); }

    // Standard description of a runtime error number ("" when unknown).
    static QString DescripcionEstandar(int number);

private:
    int number_;
    QString description_;
    std::string what_;
};
