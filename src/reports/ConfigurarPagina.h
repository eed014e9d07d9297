#pragma once
// What the page-setup dialog shows and how its controls step, without the
// dialog: the margin texts, the scaled drawing of the page and the pointer
// read-out over it.
//
// The drawing uses page millimetres with the origin at the centre of the
// page and y growing upwards; its area shows 400 mm across.
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QVector>

// "1.5 cms" for 15 mm.
QString TextoMargen(double milimetros);

struct DibujoPagina {
    QRectF pagina;          // left, top (= H/2), width W, height -H
    QVector<QLineF> lineas;  // the placeholder text lines, top down
};

// The page of the pending paper and orientation with the current margins
// (mm) and its placeholder lines: paragraphs of four lines, the first
// indented 18 mm, the last ending at a quarter of the right end, a blank
// line between paragraphs, as long as a line lies at or above the bottom
// margin (the first one is always drawn).
DibujoPagina CalcularDibujoPagina(bool carta, bool horizontal, double superior, double inferior, double izquierdo,
                                  double derecho);

// The value of an up-down after an arrow key (Qt::Key_Up, Qt::Key_Down):
// one step within the limits, never wrapping; any other key leaves it.
int ValorTrasFlecha(int valor, int tecla, int minimo, int maximo, int paso);

// "(x, y)" of the pointer in the drawing's coordinates, "0.0#".
QString LecturaPuntero(double x, double y);
