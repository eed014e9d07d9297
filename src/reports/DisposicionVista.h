#pragma once
// The layout numbers of the print preview, without the window: where the
// view, the strip of pages, each page and the two scroll bars go, and the
// bars' ranges and steps. All lengths are in millimetres of the window's
// client area; scroll values are whole millimetres.
//
//   W, H   the window's client width and height
//   T      the toolbar's height;  V the vertical bar's width;  B the
//          horizontal bar's height
//   view   the area between toolbar and bars (outer size; the inner size is
//          the outer one less its border on each side)
//   strip  the row of pages, one mm between pages and after the last
#include <QRectF>
#include <QSizeF>
#include <QVector>

struct EntradaVista {
    double W = 0, H = 0, T = 0, V = 0, B = 0;
    double borde = 0;          // border of the view on each side
    QVector<QSizeF> paginas;   // pages 1 to n (n = its size)
    QSizeF pagina1;            // page 1's size (there even when n = 0)
    int hStep = 1, hPage = 1;  // the horizontal bar's steps before this layout
};

struct SalidaVista {
    QRectF vista;                // outer rectangle of the view, window coordinates
    QRectF tira;                 // the strip in the view's coordinates (unscrolled)
    QVector<double> izquierdas;  // left edge of each page in the strip
    double S = 0;                // strip width
    QRectF hsb, vsb;             // the bars
    int vMax = 0, hMax = 0;
    int hStep = 1, hPage = 1;
    bool hVisible = false, vVisible = false;
};

SalidaVista CalcularDisposicionVista(const EntradaVista &e);

// A bar's value moved by `delta` and kept within Min..Max.
int ValorAcotado(int valor, int delta, int minimo, int maximo);
