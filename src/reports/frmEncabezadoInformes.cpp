/*
 * Builds the report-header dialog on a fixed-size window laid out in twips, fills its boxes from
 * the public values, and on acceptance checks the date and writes the texts back into those
 * values. The date box and the three several-line boxes are filtered on every change, so control
 * characters and overlong texts never stay in them, and the cursor is put back where the user's
 * typing left it. Aceptar keeps the dialog open with a message while the date cannot be read. Both
 * buttons hide the dialog and leave Cancelar telling which one ended it. Escape presses Cancelar,
 * and entering any box selects its whole text.
 */
#include "reports/frmEncabezadoInformes.h"

#include "forms/InfoComercial.h"
#include "platform/CajaVariasLineas.h"
#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "reports/PedirEncabezado.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// Design sizes, in twips.
constexpr int kAltoInfo = InfoComercial::AltoPanelInformes;
// The window's fixed size; the buttons are centred on kAncho / 2.
constexpr int kAncho = 7215;
constexpr int kAlto = 6420;
constexpr int kLadoLogo = 960;
constexpr int kAnchoBoton = 1200;
constexpr int kAltoBoton = 360;

// Each of the four values is converted on its own, so position and size are scaled separately.
QRect RectTwips(int x, int y, int w, int h)
{
    return QRect(TwipsAPixeles(x), TwipsAPixeles(y), TwipsAPixeles(w), TwipsAPixeles(h));
}

// A several-line box keeps at most `maximo` characters as a user sees them
// and no control character but tabs and line breaks, whatever is typed or
// pasted (FiltrarTextoEncabezado).
void FiltrarTexto(QPlainTextEdit *caja, int maximo)
{
    // setPlainText below raises textChanged again; that nested run returns at the equality test
    // once the filter leaves the text as it is.
    QObject::connect(caja, &QPlainTextEdit::textChanged, caja, [caja, maximo] {
        const QString t = caja->toPlainText();
        // The cursor position goes in so the filter can say where the cursor belongs in the
        // cleaned text.
        const TextoCajaEncabezado limpio = FiltrarTextoEncabezado(t, caja->textCursor().position(), maximo);
        if (limpio.texto == t)
            return;
        // setPlainText resets the cursor, so it is moved to the position the filter worked out.
        caja->setPlainText(limpio.texto);
        QTextCursor nuevo = caja->textCursor();
        nuevo.setPosition(limpio.cursor);
        caja->setTextCursor(nuevo);
    });
}

// The date box takes no control character at all.
void FiltrarFecha(QLineEdit *caja)
{
    QObject::connect(caja, &QLineEdit::textChanged, caja, [caja](const QString &t) {
        const QString limpio = modTesmora::QuitarControles(t, false);
        if (limpio == t)
            return;
        // The new cursor position is the cleaned length of the text before the old cursor: for
        // "1\t2/3" with the cursor after "2" (position 3), "1\t2" cleans to "12", so the cursor
        // goes to 2.
        const int antes = static_cast<int>(modTesmora::QuitarControles(t.left(caja->cursorPosition()), false).size());
        // setText moves the cursor to the end, hence the restore on the next line.
        caja->setText(limpio);
        caja->setCursorPosition(antes);
    });
}

// A several-line box's text with the program's line breaks (CR LF).
QString TextoCaja(const QPlainTextEdit *caja)
{
    QString t = caja->toPlainText();
    // Collapsing existing CR LF pairs first keeps them from becoming CR CR LF: "a\r\nb\nc" becomes
    // "a\nb\nc", then "a\r\nb\r\nc".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}
}  // namespace

frmEncabezadoInformes::frmEncabezadoInformes(QWidget *parent) : Formulario(parent, false)
{
    setObjectName(QStringLiteral("frmEncabezadoInformes"));
    setCaption(QStringLiteral("Informe Técnico - Encabezado"));
    // CustomizeWindowHint drops the default title-bar buttons and the listed hints bring back only
    // the title, system menu and close box, so there is no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsAPixeles(kAncho), TwipsAPixeles(kAlto));

    auto *logo = InfoComercial::CrearLogo(this, kLadoLogo);
    logo->move((width() - logo->width()) / 2, TwipsAPixeles(120));

    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(RectTwips(120, 1200, kAncho - 240, 3900));

    QFont fuente(QStringLiteral("Courier New"));
    fuente.setPointSizeF(9.75);
    // The ampersands give Alt mnemonics; each label's buddy takes the focus when its mnemonic is
    // pressed.
    const QString etiquetas[4] = {QStringLiteral("&Fecha (mes/día/año):"),
                                  QStringLiteral("&Empresa que realiza el estudio:"),
                                  QStringLiteral("Cálculos &hechos para:"), QStringLiteral("&Trabajo:")};
    txtFecha_ = new QLineEdit(marco);
    txtFecha_->setObjectName(QStringLiteral("txtValor1"));
    txtFecha_->setFont(fuente);
    // The limit counts UTF-16 units, unlike the several-line boxes, which count characters through
    // FiltrarTexto.
    txtFecha_->setMaxLength(MaximoFecha);
    txtFecha_->setGeometry(RectTwips(2880, 240, 1800, 330));
    // Tracking lets mouse moves reach eventFilter without a button held, so the tooltip follows
    // the date as typed.
    txtFecha_->setMouseTracking(true);
    txtFecha_->installEventFilter(this);
    FiltrarFecha(txtFecha_);
    auto *etiqueta = new QLabel(etiquetas[0], marco);
    etiqueta->setObjectName(QStringLiteral("lblEtiqueta1"));
    etiqueta->setGeometry(RectTwips(120, 270, 2700, 285));
    etiqueta->setBuddy(txtFecha_);
    for (int i = 0; i < 3; ++i) {
        // Rows at 720, 1770 and 2820 twips: a 285-twip label, then a 690-twip box, leaving 75
        // twips before the next row.
        const int arriba = 720 + i * 1050;
        auto *e = new QLabel(etiquetas[i + 1], marco);
        e->setObjectName(QStringLiteral("lblEtiqueta%1").arg(i + 2));
        e->setGeometry(RectTwips(120, arriba, kAncho - 480, 285));
        auto *caja = new CajaVariasLineas(marco);
        caja->setObjectName(QStringLiteral("txtValor%1").arg(i + 2));
        caja->setFont(fuente);
        // Tab moves to the next control instead of inserting a tab character.
        caja->setTabChangesFocus(true);
        caja->setGeometry(RectTwips(120, arriba + 285, kAncho - 480, 690));
        caja->installEventFilter(this);
        FiltrarTexto(caja, MaximoTexto);
        e->setBuddy(caja);
        txtTextos_[i] = caja;
    }

    auto boton = [this](const char *nombre, const QString &texto, const QString &ayuda, int izquierda) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(ayuda);
        b->setAutoDefault(true);  // Enter presses a button that has the focus
        b->setGeometry(RectTwips(izquierda, 5220, kAnchoBoton, kAltoBoton));
        return b;
    };
    // Aceptar's left edge is 7215 / 2 - 1200 - 60 = 2347 twips and Cancelar's is 3667, leaving 120
    // twips between them.
    cmdAceptar_ = boton("cmdAceptar", QStringLiteral("&Aceptar"), QStringLiteral("Aceptar"), kAncho / 2 - kAnchoBoton - 60);
    cmdCancelar_ = boton("cmdCancelar", QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"), kAncho / 2 + 60);
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    auto *linea = new QFrame(this);
    linea->setObjectName(QStringLiteral("Line1"));
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Plain);
    // A one-pixel rule just above the info panel at the bottom of the window.
    linea->setGeometry(0, height() - TwipsAPixeles(kAltoInfo) - 1, width(), 1);
    auto *info = InfoComercial::CrearPanel(this, kAltoInfo);
    info->setGeometry(0, height() - TwipsAPixeles(kAltoInfo), width(), TwipsAPixeles(kAltoInfo));

    setTabOrder(txtFecha_, txtTextos_[0]);
    setTabOrder(txtTextos_[0], txtTextos_[1]);
    setTabOrder(txtTextos_[1], txtTextos_[2]);
    setTabOrder(txtTextos_[2], cmdAceptar_);
    setTabOrder(cmdAceptar_, cmdCancelar_);

    // Runs last, once every box exists, because it fills them and gives the date box the focus.
    LlenarCajas();
}

QPlainTextEdit *frmEncabezadoInformes::txtTexto(int indice) const
{
    // Indices 2 to 4 match the txtValor2 to txtValor4 names; any other index gives nullptr.
    return indice >= 2 && indice <= 4 ? txtTextos_[indice - 2] : nullptr;
}

void frmEncabezadoInformes::LlenarCajas()
{
    txtFecha_->setText(rt::FormatoFecha(QDate::currentDate()));
    // An empty stored company shows the maker's name instead.
    txtTextos_[0]->setPlainText(Vendedor.isEmpty() ? modTesmora::NombreEmpresa : Vendedor);
    txtTextos_[1]->setPlainText(Comprador);
    txtTextos_[2]->setPlainText(Trabajo);
    // Reset here so that a close by the close box, without either button, counts as cancelled.
    Cancelar = true;
    txtFecha_->setFocus();
    txtFecha_->selectAll();
}

void frmEncabezadoInformes::cmdAceptar_Click()
{
    // Control characters are removed before parsing.
    const QDate fecha = LeerFechaEncabezado(modTesmora::QuitarControles(txtFecha_->text(), false));
    if (!fecha.isValid()) {
        MsgBox(QStringLiteral("Por favor ingrese una fecha válida."), vb::vbExclamation | vb::vbOKOnly,
               modTesmora::TituloAplicacion);
        txtFecha_->setFocus();
        return;
    }
    // The date is stored at midnight.
    Fecha = QDateTime(fecha, QTime(0, 0));
    // Line breaks become CR LF before TextoEncabezado puts each text in the form the header keeps.
    Vendedor = TextoEncabezado(TextoCaja(txtTextos_[0]));
    Comprador = TextoEncabezado(TextoCaja(txtTextos_[1]));
    Trabajo = TextoEncabezado(TextoCaja(txtTextos_[2]));
    // Set only after the date has been read successfully.
    Cancelar = false;
    hide();
}

void frmEncabezadoInformes::cmdCancelar_Click()
{
    Cancelar = true;
    hide();
}

void frmEncabezadoInformes::txtFecha_MouseMove()
{
    const QDate fecha = LeerFechaEncabezado(txtFecha_->text());
    if (fecha.isValid())
        txtFecha_->setToolTip(QLocale().toString(fecha, QLocale::LongFormat));
}

bool frmEncabezadoInformes::eventFilter(QObject *objeto, QEvent *evento)
{
    // ToolTip events also refresh the text, so the tooltip matches the box when it appears.
    if (objeto == txtFecha_ && (evento->type() == QEvent::MouseMove || evento->type() == QEvent::ToolTip))
        txtFecha_MouseMove();
    if (evento->type() == QEvent::FocusIn) {
        // Entering a box selects its whole text (after the click that
        // entered it has placed the cursor).
        if (objeto == txtFecha_)
            QTimer::singleShot(0, txtFecha_, [c = txtFecha_] { c->selectAll(); });
        for (QPlainTextEdit *caja : txtTextos_)
            if (objeto == caja)
                QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    }
    // Every event is passed on, so the filter itself consumes none.
    return Formulario::eventFilter(objeto, evento);
}

void frmEncabezadoInformes::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Going through click() emits clicked, so Escape behaves exactly like pressing Cancelar.
        cmdCancelar_->click();
        return;
    }
    Formulario::keyPressEvent(event);
}
