#pragma once
// The numbers the unit lists of a window have converted, kept behind the
// rounded texts their boxes show.
//
// A unit list that converts the number of its box writes the result as the
// unit converter does, rounded ("0.0#": 0.75 plg is shown as 1.91 cm). The
// window keeps what the conversion gave (1.905) together with the text it
// showed. As long as the box still shows that very text the kept number is
// the box's number: it is validated, computed, saved and converted again, so
// a chain of conversions starts each time from the number before it (0.75
// plg to yd and back is 0.75 plg, not 0.02 yd read back). Any change of the
// box's text forgets it: what the user types is what counts.
//
// Boxes are named by the window's own index.
#include "units/ConvertidorUnidades.h"

#include <QString>
#include <map>
#include <optional>

class ValoresConvertidos {
public:
    // The unit list of box `caja`, which shows `texto`, changes from
    // `origen` to `destino`: converts the box's number (the kept one behind
    // `texto`, else the number written there) and keeps the result with the
    // text it returns for the box. A text that is no number gives the empty
    // text; a refused conversion "Error" and its message; neither keeps
    // anything.
    ConversionTexto Convertir(int caja, const QString &texto, const QString &origen, const QString &destino);

    // The text of box `caja` is now `texto`: a kept number whose text the
    // box no longer shows is forgotten.
    void Cambio(int caja, const QString &texto);

    // The number behind `texto` in box `caja`: the kept one while the box
    // shows the text it was kept with; none otherwise.
    std::optional<double> Valor(int caja, const QString &texto) const;

    // The text the window computes with for box `caja` showing `texto`: the
    // kept number written in full (it reads back as that very number), or
    // `texto` itself.
    QString TextoCalculo(int caja, const QString &texto) const;

private:
    struct Guardado {
        double Valor;
        QString Texto;
    };
    std::map<int, Guardado> guardados_;
};
