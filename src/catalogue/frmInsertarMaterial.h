#pragma once
// The material editor: inserts a new surface finish into the table
// Emisividad, or modifies the finish the catalogue handed to it.
//
// Insert mode ("&Insertar") proposes the next free code; modify mode
// ("&Modificar") is set by the catalogue together with the four boxes and
// lasts until the next save or Borrar. The code box is read-only: the
// statements use the code it shows. After every successful save the window
// returns to insert mode with the next free code. A statement that fails is
// shown as "Error inesperado: " and the error's description, and changes
// nothing.
#include "catalogue/PiezasCatalogo.h"
#include "catalogue/SentenciasEmisividad.h"
#include "platform/Formulario.h"
#include "shell/Interfaces.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmInsertarMaterial : public Formulario, public IVentanaEditorMaterial {
    Q_OBJECT
public:
    // Longest description and number texts typed in the boxes.
    static constexpr int LargoDescripcion = 120;
    static constexpr int LargoNumero = 10;
    static constexpr int LargoCodigo = 20;

    explicit frmInsertarMaterial(QWidget *parent = nullptr);

    // Back to insert mode with the next free code and empty boxes.
    void Borrar() override;
    // Does nothing: the window has nothing to refresh.
    void Activar() {}

    // True: saving modifies the finish with the code shown; False: inserts.
    bool Modificar() const { return modificar_; }
    void setModificar(bool modificar);

    // The boxes txtValor(1) to txtValor(4): code, description, emissivity and
    // temperature in °F.
    QString TextoValor(int indice) const;
    void setTextoValor(int indice, const QString &texto);
    QWidget *txtValor(int indice) const;
    QPushButton *cmdAceptar() const { return cmdAceptar_; }
    QPushButton *cmdCancelar() const { return cmdCancelar_; }

    // Saves the finish of the boxes (the accept button's action).
    void cmdAceptar_Click();

protected:
    void Activate() override;

private:
    void txtValor_Change(int indice);
    void ValidarCampos();
    void AplicarModo();
    SentenciasEmisividad::TextosAcabado Campos() const;

    bool modificar_ = false;
    bool ajustando_ = false;
    QLineEdit *txtCodigo_ = nullptr;
    QPlainTextEdit *txtDescripcion_ = nullptr;
    QLineEdit *txtEmisividad_ = nullptr;
    QLineEdit *txtTemperatura_ = nullptr;
    QPushButton *cmdAceptar_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
    PiezasCatalogo::Tabulador *tabulador_ = nullptr;
};
