#pragma once
// Mouse-wheel scrolling for the grids and the print preview. A registered
// grid scrolls one line per whole wheel notch (120 units); fine-resolution
// wheels add up until a notch is complete.
#include <QWidget>
#include <functional>

class QAbstractScrollArea;

namespace modHook {

// Line scrolls for a wheel turn: the notches completed by `acumulado` +
// `giro` (positive: up), the remainder kept in `acumulado`.
int LineasRueda(int &acumulado, int giro);

void Enganchar(QAbstractScrollArea *grid);
void Desenganchar(QAbstractScrollArea *grid);
int NumEnganches();

// The preview window receives every wheel message through its MouseWheel
// (key state, rotation, x, y) while hooked.
using ManejadorRueda = std::function<void(int teclas, int giro, int x, int y)>;
void EngancharVistaPreliminar(QWidget *vista, ManejadorRueda manejador);
void DesengancharVistaPreliminar();

}  // namespace modHook
