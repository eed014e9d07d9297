#pragma once
// The font dialog: a face from the faces the font system has, a style
// ("Normal", "Cursiva", "Negrita", "Negrita Cursiva") and a size, with a
// sample of the choice.
//
// The sizes it offers and takes are limited to a range: a size typed outside
// it, or no number at all, is refused with a message that says the range,
// and the dialog stays open; so is a typed face the font system does not
// have. Nothing is changed silently.
//
// Words: a font's name is what the program stores ("Courier New"); its face
// is the family the font system draws that name with ("Liberation Mono",
// where the name's own face is not installed). The dialog opens on the face
// the starting name is drawn with, and accepting that face gives back the
// starting name, so a font that nobody changed keeps its name.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class SelectorFuente : public QDialog {
    Q_OBJECT
public:
    struct Fuente {
        QString Nombre;
        double Tamano = 10;  // points
        bool Negrita = false;
        bool Cursiva = false;
    };

    SelectorFuente(const Fuente &inicial, int minimo, int maximo, QWidget *parent = nullptr);

    // Shows the dialog modally: the font accepted, or nothing when cancelled.
    static std::optional<Fuente> Elegir(const Fuente &inicial, int minimo, int maximo, QWidget *parent = nullptr);

    // The face the font system draws `nombre` with.
    static QString CaraDibujada(const QString &nombre);
    // The faces offered: the font system's families with Latin letters, in
    // alphabetical order.
    static QStringList Caras();
    // A typed size in points ("10", "10.5" or "10,5"), or nothing when it is
    // no plain decimal number or lies outside `minimo` to `maximo`.
    static std::optional<double> LeerTamano(const QString &texto, int minimo, int maximo);
    // The name kept for an accepted face: the starting name when the face is
    // the one that name is drawn with, else the face's own name.
    static QString NombreAceptado(const QString &nombreInicial, const QString &cara);

    // The font as the dialog holds it now (its name per NombreAceptado).
    Fuente Resultado() const;
    // "Aceptar": checks the face and the size, and closes the dialog only
    // when both are right.
    void cmdAceptar_Click();

    // Controls reached by the tests.
    QLineEdit *txtFuente = nullptr, *txtEstilo = nullptr, *txtTamano = nullptr;
    QListWidget *lstFuentes = nullptr, *lstEstilos = nullptr, *lstTamanos = nullptr;
    QLabel *lblEjemplo = nullptr;
    QPushButton *cmdAceptar = nullptr, *cmdCancelar = nullptr;

private:
    void MostrarEjemplo();
    QString Cara() const;  // the listed face the face box names, or empty

    QString nombreInicial_;
    int minimo_, maximo_;
};
