#pragma once
// The modal dialog that asks for a report header: the date (day first,
// today's date at first), the company making the study (the maker's name
// when none is given), the client and the job. It hides itself when the
// user accepts or cancels; PedirEncabezado reads the public values and
// unloads it. Closed by its close box it counts as cancelled.
#include "platform/Formulario.h"

#include <QDateTime>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmEncabezadoInformes : public Formulario {
    Q_OBJECT
public:
    explicit frmEncabezadoInformes(QWidget *parent = nullptr);

    bool Cancelar = true;  // true unless the user accepted
    // What was accepted; the texts as the header keeps them (TextoEncabezado).
    QDateTime Fecha;
    QString Comprador;
    QString Vendedor;
    QString Trabajo;

    // Longest texts of the boxes: the date in UTF-16 units, the several-line
    // boxes in characters as a user sees them.
    static constexpr int MaximoFecha = 20;
    static constexpr int MaximoTexto = 100;

    // Fills the boxes: today's date, the company (or the maker's name), the
    // client and the job.
    void LlenarCajas();

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    // The date box's tooltip: its date written out in words, when valid.
    void txtFecha_MouseMove();

    // Controls: txtValor(1) the date, (2) to (4) company, client, job.
    QLineEdit *txtFecha() const { return txtFecha_; }
    QPlainTextEdit *txtTexto(int indice) const;
    QPushButton *cmdAceptar() const { return cmdAceptar_; }
    QPushButton *cmdCancelar() const { return cmdCancelar_; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *txtFecha_ = nullptr;
    QPlainTextEdit *txtTextos_[3] = {};
    QPushButton *cmdAceptar_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
};
