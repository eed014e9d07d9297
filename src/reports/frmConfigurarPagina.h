#pragma once
// The page-setup dialog: margins in centimetres beside up-downs (10 to 50 mm),
// paper (letter or legal), orientation, the alignment of the first two
// report columns, the report font, and a scaled drawing of the page that
// follows every change.
//
// A margin is stored in the page setup as soon as its up-down changes, so
// "Cancelar" keeps changed margins (they are saved when the program ends)
// and drops only the paper, orientation, alignment and font. "Aceptar"
// stores everything and saves the settings at once; a margin whose up-down
// was not moved stays as stored, also one outside the up-downs' limits.
#include "platform/Formulario.h"
#include "shell/Estado.h"

#include <QSet>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// An up-down attached to a box: a value within limits, stepped by its arrows.
class ControlArribaAbajo : public QWidget {
    Q_OBJECT
public:
    explicit ControlArribaAbajo(QWidget *parent = nullptr);
    int Value() const { return valor_; }
    void setValue(int valor);  // kept within the limits
    int Min = modImprimir::MargenMinimo, Max = modImprimir::MargenMaximo, Increment = 1;
    void Arriba() { setValue(valor_ + Increment); }
    void Abajo() { setValue(valor_ - Increment); }
signals:
    void Change();

private:
    int valor_ = modImprimir::MargenMinimo;
};

class frmConfigurarPagina : public Formulario {
    Q_OBJECT
public:
    explicit frmConfigurarPagina(QWidget *parent = nullptr);

    // The font dialog: starts with the given font and returns the one the
    // user accepted, or nothing when cancelled. Tests replace it.
    using DialogoFuente = std::function<std::optional<modImprimir::DatosFuente>(const modImprimir::DatosFuente &)>;
    static DialogoFuente &ElegirFuente();
    // The real one: the font dialog with sizes from 8 to 12 points.
    static std::optional<modImprimir::DatosFuente> DialogoDelSistema(const modImprimir::DatosFuente &inicial);

    // Controls reached by the tests.
    ControlArribaAbajo *updSuperior = nullptr, *updInferior = nullptr, *updIzquierdo = nullptr, *updDerecho = nullptr;
    QLineEdit *txtSuperior = nullptr, *txtInferior = nullptr, *txtIzquierdo = nullptr, *txtDerecho = nullptr;
    QComboBox *cboAlineacion = nullptr;
    QRadioButton *optCarta = nullptr, *optOficio = nullptr, *optHorizontal = nullptr, *optVertical = nullptr;
    QPushButton *cmdAceptar = nullptr, *cmdFormatoFuente = nullptr, *cmdCancelar = nullptr;
    QWidget *picVistaPrevia = nullptr;

    // The font chosen but not yet accepted.
    modImprimir::DatosFuente FuenteElegida;

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdFormatoFuente_Click();
    // The drawing as it stands (for the tests and the drawing area).
    struct DibujoPagina Dibujo() const;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void DibujarVistaPrevia();
    void CambioMargen(ControlArribaAbajo *upd, QLineEdit *txt, float &margen);
    bool centrada_ = false;
    QSet<const ControlArribaAbajo *> movidos_;  // up-downs changed since the dialog opened
};
