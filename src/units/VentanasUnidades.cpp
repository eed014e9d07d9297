/*
 * Builds the widgets and helpers the unit windows share: the logo strip, the company band, the
 * Aceptar and Cancelar buttons, unit combo boxes, key handling for number boxes and a modal run
 * for the term dialogs. Sizes in twips become pixels through TwipsAPixeles. FiltrarCajaNumerica
 * carries a QLineEdit key into FiltrarTeclaNumerica and applies the answer to the box.
 */
#include "platform/DatosEmpresa.h"
#include "units/VentanasUnidades.h"

#include "platform/Formulario.h"

#include "platform/Twips.h"
#include "shell/Estado.h"
#include "units/ConvertidorUnidades.h"
#include "units/ServiciosUnidades.h"

#include <QGroupBox>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The logo strip: the program's logo and its name on a blue gradient.
class FranjaLogo : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The gradient spans the width; the logo is a square of side height − 6 placed 3 pixels down,
    // and the name starts 8 pixels after it, or at x 6 without a logo service.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fondo(0, 0, width(), 0);
        fondo.setColorAt(0, QColor(0, 40, 110));
        fondo.setColorAt(1, QColor(70, 130, 200));
        p.fillRect(rect(), fondo);
        const int lado = height() - 6;
        int x = 6;
        if (ServiciosUnidades().Logo) {
            p.drawPixmap(x, 3, ServiciosUnidades().Logo(lado));
            x += lado + 8;
        }
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(qMax(10, height() / 2));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(x, 0, width() - x - 6, height()), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TESMORA"));
    }
};

// Watches a dialog and ends a modal loop when the dialog is hidden.
class VigiaOcultar : public QObject {
public:
    VigiaOcultar(QWidget *dialogo, QEventLoop *bucle) : dialogo_(dialogo), bucle_(bucle) { dialogo->installEventFilter(this); }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (obj == dialogo_ && e->type() == QEvent::Hide)
            bucle_->quit();
        // Returning false lets the Hide event reach the dialog as usual; the filter only observes.
        return false;
    }

private:
    QWidget *dialogo_;
    QEventLoop *bucle_;
};

}  // namespace

QFont FuenteConvertidor()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    return f;
}

QRect RectTwips(int left, int top, int width, int height)
{
    return {TwipsAPixeles(left), TwipsAPixeles(top), TwipsAPixeles(width), TwipsAPixeles(height)};
}

QWidget *CrearPicLogo(QWidget *padre, int anchoTwips, int altoTwips)
{
    auto *pic = new FranjaLogo(padre);
    pic->setObjectName(QStringLiteral("picLogo"));
    pic->setGeometry(0, 0, TwipsAPixeles(anchoTwips), TwipsAPixeles(altoTwips));
    return pic;
}

QWidget *CrearInfoComercial(QWidget *padre, int anchoTwips, int altoTwips)
{
    auto *banda = new QWidget(padre);
    banda->setObjectName(QStringLiteral("picInfoComercial"));
    banda->setFixedSize(TwipsAPixeles(anchoTwips), TwipsAPixeles(altoTwips));
    auto *icono = new QLabel(banda);
    icono->setObjectName(QStringLiteral("imgIcono"));
    constexpr int lado = DatosEmpresa::LadoLogoPanel;
    if (ServiciosUnidades().Logo)
        icono->setPixmap(ServiciosUnidades().Logo(lado));
    // The icon is centred vertically in the band; the three text rows, each a third of its height,
    // start 10 pixels to its right.
    icono->setGeometry(8, (banda->height() - lado) / 2, lado, lado);
    const QStringList textos = {
        modTesmora::NombreEmpresa,
        DatosEmpresa::Direccion,
        DatosEmpresa::Telefonos + QStringLiteral(" - ") + DatosEmpresa::Web,
    };
    const int x = 8 + lado + 10;
    const int alto = banda->height() / 3;
    for (int i = 0; i < textos.size(); ++i) {
        auto *l = new QLabel(textos.at(i), banda);
        l->setObjectName(QStringLiteral("lblInfoComercial%1").arg(i + 1));
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(8);
        f.setBold(i == 0);
        l->setFont(f);
        l->setGeometry(x, i * alto, banda->width() - x - 4, alto);
    }
    return banda;
}

void CrearAceptarCancelar(QWidget *dialogo, QPushButton *&aceptar, QPushButton *&cancelar)
{
    aceptar = new QPushButton(QStringLiteral("&Aceptar"), dialogo);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    aceptar->setToolTip(QStringLiteral("Aceptar"));
    aceptar->setDefault(true);
    // Both buttons share one row at 2580 twips, Cancelar 1500 twips to the right of Aceptar, each
    // 1395 by 405.
    aceptar->setGeometry(RectTwips(1395, 2580, 1395, 405));
    cancelar = new QPushButton(QStringLiteral("&Cancelar"), dialogo);
    cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cancelar->setToolTip(QStringLiteral("Cancelar"));
    cancelar->setGeometry(RectTwips(2895, 2580, 1395, 405));
}

// An index of −1, as when the list is emptied, does not call alElegir; the connection ends when
// contexto is destroyed.
void AlElegir(QComboBox *lista, QObject *contexto, std::function<void()> alElegir)
{
    QObject::connect(lista, &QComboBox::currentIndexChanged, contexto, [alElegir = std::move(alElegir)](int i) {
        if (i >= 0)
            alElegir();
    });
}

bool LlenarListaUnidades(QComboBox *lista, const QString &tipo, const QString &excluir)
{
    {
        // Signals are blocked around both the clearing and the filling, so no AlElegir handler
        // runs for a half-built list; ListaUnidades may raise error 9 between the blocks, leaving
        // the list empty.
        const QSignalBlocker bloqueo(lista);
        lista->clear();
    }
    const QStringList unidades = ListaUnidades(tipo, excluir);
    {
        const QSignalBlocker bloqueo(lista);
        lista->addItems(unidades);
        lista->setCurrentIndex(0);
    }
    return !unidades.isEmpty();
}

void CentrarEnPantalla(QWidget *ventana)
{
    QScreen *pantalla = ventana->screen();
    if (!pantalla)
        return;
    // frameGeometry includes the title bar and borders, so the whole window is centred in the
    // screen's available area.
    QRect marco = ventana->frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    ventana->move(marco.topLeft());
}

void InstalarVistaPreviaTeclado(QWidget *ventana)
{
    // Only children that exist at the time of the call get the filter; the window's eventFilter
    // then sees their keys.
    for (QWidget *w : ventana->findChildren<QWidget *>())
        w->installEventFilter(ventana);
}

bool EsTeclaEnter(const QKeyEvent *e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

EfectoTeclaNumerica FiltrarCajaNumerica(QLineEdit *caja, const QKeyEvent *e)
{
    // Only keys that type a character reach the filter; moving the caret,
    // Delete, Tab and Esc keep their usual meaning.
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        return EfectoTeclaNumerica::Pasar;
    default:
        break;
    }
    QChar c;
    // Enter and Backspace become the codes 13 and 8 that FiltrarTeclaNumerica expects; a key with
    // no text, such as an arrow, returns Pasar.
    if (EsTeclaEnter(e))
        c = QChar(13);
    else if (e->key() == Qt::Key_Backspace)
        c = QChar(8);
    else if (!e->text().isEmpty())
        c = e->text().at(0);
    else
        return EfectoTeclaNumerica::Pasar;

    // The caret of a selection is where it begins (Qt keeps it at the end).
    const int inicio = caja->hasSelectedText() ? caja->selectionStart() : caja->cursorPosition();
    const int largo = caja->hasSelectedText() ? static_cast<int>(caja->selectedText().size()) : 0;
    const TeclaNumerica d = FiltrarTeclaNumerica(caja->text(), inicio, largo, c);
    switch (d.Resultado) {
    case TeclaNumerica::Descartar:
        return EfectoTeclaNumerica::Consumida;
    case TeclaNumerica::Tabular:
        return EfectoTeclaNumerica::Tabular;
    case TeclaNumerica::Aceptar:
        break;
    }
    // Backspace is accepted but returned as Pasar rather than inserted as a character.
    if (c == QChar(8))
        return EfectoTeclaNumerica::Pasar;
    // CursorTrasCero is an absolute caret position, which fits because the zero only goes into ""
    // or "-": "-" becomes "-0" with the caret at 2.
    if (d.InsertarCero) {
        const QString t = caja->text();
        caja->setText(t.left(inicio) + u'0' + t.mid(inicio));
        caja->setCursorPosition(d.CursorTrasCero);
    }
    // insert replaces any selection, so "5" typed over a selected "12" in "312" gives "35".
    caja->insert(QString(d.Caracter));
    return EfectoTeclaNumerica::Consumida;
}

void MostrarModalHastaOcultar(QWidget *dialogo)
{
    // QPointer becomes null if the dialog is deleted while shown, so the steps after the loop
    // check it before touching the dialog.
    QPointer<QWidget> vivo(dialogo);
    dialogo->setWindowModality(Qt::ApplicationModal);
    QEventLoop bucle;
    VigiaOcultar vigia(dialogo, &bucle);
    QObject::connect(dialogo, &QObject::destroyed, &bucle, &QEventLoop::quit);
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
    // If the dialog was hidden or destroyed during show() or activation, its Hide event or
    // destroyed signal has already gone, so exec would never return; the loop only runs for a
    // visible dialog.
    if (vivo && vivo->isVisible())
        bucle.exec();
    if (vivo)
        vivo->removeEventFilter(&vigia);
}

QGroupBox *PrepararDialogoTermino(Formulario *dialogo, const QString &nombre, const QString &caption)
{
    dialogo->setObjectName(nombre);
    dialogo->setCaption(caption);
    dialogo->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    // Every term dialog gets the same fixed 4350 by 3120 twips, with its frame inset 60 and 30
    // twips.
    dialogo->setFixedSize(TwipsAPixeles(4350), TwipsAPixeles(3120));
    auto *frame = new QGroupBox(dialogo);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(RectTwips(60, 30, 4230, 2430));
    return frame;
}
