#pragma once
// The compound unit converter: the user builds an expression of unit terms
// (each a pair of units of one type with an exponent, in the numerator or the
// denominator), types a value, and gets it multiplied by the terms' factors.
// Terms are added and removed through the dialogs frmAgregarUnidad and
// frmEliminarUnidad.
#include "units/FormularioUnidades.h"
#include "units/ConversionCompuesta.h"

#include <QList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmConvertidorUnidadesPersonalizado : public FormularioUnidades {
    Q_OBJECT
public:
    explicit frmConvertidorUnidadesPersonalizado(QWidget *parent = nullptr);

    // The terms of the expression, in the order they were added.
    const QList<TerminoExpresion> &Terminos() const { return Terminos_; }

    void cmdConvertir_Click();
    void cmdAgregarUnidad_Click();
    void cmdEliminarUnidad_Click();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    // Shows the expression of the terms, converts again, and enables
    // "Eliminar..." when there is a term.
    void MostrarExpresion();

    QList<TerminoExpresion> Terminos_;
    QLineEdit *txtValor_ = nullptr;
    QLineEdit *txtResultado_ = nullptr;
    QPlainTextEdit *txtExpresion_ = nullptr;
    QPushButton *cmdConvertir_ = nullptr;
    QPushButton *cmdAgregarUnidad_ = nullptr;
    QPushButton *cmdCerrar_ = nullptr;
    QPushButton *cmdEliminarUnidad_ = nullptr;
};
