/*
 * Builds the modal font dialog: three boxes over three lists (face, style, size), a sample label
 * and Aceptar/Cancelar buttons. Enlazar keeps each box in step with its list, and every text
 * change in a box redraws the sample through MostrarEjemplo. Cara resolves the face box to a
 * listed face and LeerTamano parses and range-checks the size. cmdAceptar_Click refuses with a
 * message until both succeed. Resultado then reads the font back, keeping the starting name when
 * the face is the one it is drawn with, and Elegir returns it only on acceptance.
 */
#include "platform/SelectorFuente.h"

#include "platform/Mensajes.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Fuente");
// The order matters: a row's index encodes the style, 2 for bold plus 1 for italic, as
// IndiceEstilo writes it and Resultado and MostrarEjemplo read it; row 3 is bold italic.
const QStringList kEstilos = {QStringLiteral("Normal"), QStringLiteral("Cursiva"), QStringLiteral("Negrita"),
                              QStringLiteral("Negrita Cursiva")};

int IndiceEstilo(bool negrita, bool cursiva) { return (negrita ? 2 : 0) + (cursiva ? 1 : 0); }

// A size as the size box shows it: "10", "10.5".
QString TextoTamano(double puntos) { return QString::number(puntos, 'g', 6); }

// The first item of the list whose text begins with `texto` (any letter
// case), the one equal to it when there is one.
QListWidgetItem *ItemQueEmpieza(QListWidget *lista, const QString &texto)
{
    // An empty text matches nothing, so clearing the box clears the list's mark instead of marking
    // the first item.
    if (texto.isEmpty())
        return nullptr;
    QListWidgetItem *primero = nullptr;
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem *item = lista->item(i);
        // An exact match returns at once, even after a prefix match; otherwise the first prefix
        // match is kept, so in a size list from 8 to 72, typing "1" marks "10".
        if (item->text().compare(texto, Qt::CaseInsensitive) == 0)
            return item;
        if (!primero && item->text().startsWith(texto, Qt::CaseInsensitive))
            primero = item;
    }
    return primero;
}

// A box over a list: typing in the box marks the first item it begins; an
// item chosen in the list is written into the box.
void Enlazar(QLineEdit *caja, QListWidget *lista)
{
    QObject::connect(caja, &QLineEdit::textEdited, lista, [lista](const QString &texto) {
        // The list's signals are blocked while it is moved, so marking an item does not write the
        // item's full text back into the box the user is typing in.
        const QSignalBlocker bloqueo(lista);
        QListWidgetItem *item = ItemQueEmpieza(lista, texto);
        lista->setCurrentItem(item);
        if (item)
            lista->scrollToItem(item);
        else
            lista->clearSelection();
    });
    // A null current item leaves the box's text as it is.
    QObject::connect(lista, &QListWidget::currentItemChanged, caja, [caja](QListWidgetItem *item) {
        if (item)
            caja->setText(item->text());
    });
}

QListWidget *Lista(QWidget *padre, const char *nombre, const QStringList &textos)
{
    auto *l = new QListWidget(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->addItems(textos);
    return l;
}

QLineEdit *Caja(QWidget *padre, const char *nombre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

}  // namespace

// QFontInfo reports the family actually resolved, so a name whose own face is not installed gives
// the family of its substitute.
QString SelectorFuente::CaraDibujada(const QString &nombre) { return QFontInfo(QFont(nombre)).family(); }

QStringList SelectorFuente::Caras()
{
    QStringList caras;
    for (const QString &f : QFontDatabase::families(QFontDatabase::Latin))
        if (!QFontDatabase::isPrivateFamily(f))
            caras << f;
    caras.sort(Qt::CaseInsensitive);
    return caras;
}

std::optional<double> SelectorFuente::LeerTamano(const QString &texto, int minimo, int maximo)
{
    static const QRegularExpression kNumero(QStringLiteral("^[0-9]+([.,][0-9]+)?$"));
    QString t = texto.trimmed();
    if (!kNumero.match(t).hasMatch())
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double puntos = t.toDouble(&ok);
    // Both bounds are inclusive: with 8 to 72, "72" is taken and "72.5" is not.
    if (!ok || puntos < minimo || puntos > maximo)
        return std::nullopt;
    return puntos;
}

QString SelectorFuente::NombreAceptado(const QString &nombreInicial, const QString &cara)
{
    // Faces compare without letter case; an empty starting name always gives the face itself.
    if (!nombreInicial.isEmpty() && cara.compare(CaraDibujada(nombreInicial), Qt::CaseInsensitive) == 0)
        return nombreInicial;
    return cara;
}

SelectorFuente::SelectorFuente(const Fuente &inicial, int minimo, int maximo, QWidget *parent)
    : QDialog(parent), nombreInicial_(inicial.Nombre), minimo_(minimo), maximo_(maximo)
{
    setObjectName(QStringLiteral("SelectorFuente"));
    setWindowTitle(kTitulo);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    QStringList caras = Caras();
    const QString cara = CaraDibujada(inicial.Nombre);
    // The face the starting name resolves to is added when the font system's list lacks it, so the
    // dialog can still open on it.
    if (!cara.isEmpty() && !caras.contains(cara, Qt::CaseInsensitive)) {
        caras << cara;
        caras.sort(Qt::CaseInsensitive);
    }
    QStringList tamanos;
    for (int t = minimo; t <= maximo; ++t)
        tamanos << QString::number(t);

    auto *lblFuente = new QLabel(QStringLiteral("&Fuente:"), this);
    auto *lblEstilo = new QLabel(QStringLiteral("Es&tilo de fuente:"), this);
    auto *lblTamano = new QLabel(QStringLiteral("&Tamaño:"), this);
    txtFuente = Caja(this, "txtFuente");
    txtEstilo = Caja(this, "txtEstilo");
    txtEstilo->setReadOnly(true);
    txtTamano = Caja(this, "txtTamano");
    lstFuentes = Lista(this, "lstFuentes", caras);
    lstEstilos = Lista(this, "lstEstilos", kEstilos);
    lstTamanos = Lista(this, "lstTamanos", tamanos);
    lblFuente->setBuddy(txtFuente);
    lblEstilo->setBuddy(lstEstilos);
    lblTamano->setBuddy(txtTamano);
    Enlazar(txtFuente, lstFuentes);
    Enlazar(txtEstilo, lstEstilos);
    Enlazar(txtTamano, lstTamanos);

    auto *ejemplo = new QGroupBox(QStringLiteral("Ejemplo"), this);
    lblEjemplo = new QLabel(QStringLiteral("AaBbYyZz"), ejemplo);
    lblEjemplo->setObjectName(QStringLiteral("lblEjemplo"));
    lblEjemplo->setAlignment(Qt::AlignCenter);
    lblEjemplo->setMinimumHeight(60);
    {
        QFont inicio = lblEjemplo->font();
        // A starting size of 0 or less keeps the label's own size; MostrarEjemplo falls back on
        // whatever size the sample has while the typed size is refused.
        if (inicial.Tamano > 0)
            inicio.setPointSizeF(inicial.Tamano);
        lblEjemplo->setFont(inicio);
    }
    auto *capaEjemplo = new QVBoxLayout(ejemplo);
    capaEjemplo->addWidget(lblEjemplo);

    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdAceptar, &QPushButton::clicked, this, &SelectorFuente::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(lblFuente, 0, 0);
    rejilla->addWidget(lblEstilo, 0, 1);
    rejilla->addWidget(lblTamano, 0, 2);
    rejilla->addWidget(txtFuente, 1, 0);
    rejilla->addWidget(txtEstilo, 1, 1);
    rejilla->addWidget(txtTamano, 1, 2);
    rejilla->addWidget(lstFuentes, 2, 0);
    rejilla->addWidget(lstEstilos, 2, 1);
    rejilla->addWidget(lstTamanos, 2, 2);
    rejilla->addWidget(ejemplo, 3, 0, 1, 3);
    rejilla->setColumnStretch(0, 3);
    rejilla->setColumnStretch(1, 2);
    rejilla->setColumnStretch(2, 1);
    auto *botones = new QVBoxLayout;
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    botones->addStretch();
    auto *capa = new QHBoxLayout(this);
    capa->addLayout(rejilla, 1);
    capa->addLayout(botones);
    resize(520, 340);

    // The starting font: the face its name is drawn with, its style and
    // its size, also a size outside the range (it shows, and must be changed
    // before the dialog takes it).
    txtFuente->setText(cara);
    lstFuentes->setCurrentItem(ItemQueEmpieza(lstFuentes, cara));
    // Moving the style row writes the style's name into txtEstilo through Enlazar.
    lstEstilos->setCurrentRow(IndiceEstilo(inicial.Negrita, inicial.Cursiva));
    txtTamano->setText(TextoTamano(inicial.Tamano));
    {
        const QSignalBlocker bloqueo(lstTamanos);
        // The size is marked only on an exact text match: a size such as 10.5, or one outside the
        // range, leaves no item marked while the box keeps it.
        const QList<QListWidgetItem *> igual = lstTamanos->findItems(txtTamano->text(), Qt::MatchExactly);
        lstTamanos->setCurrentItem(igual.isEmpty() ? nullptr : igual.first());
    }
    // Connected only after the starting values are set, so the sample is drawn once below, from
    // the finished state, rather than after each intermediate setting.
    for (QLineEdit *c : {txtFuente, txtEstilo, txtTamano})
        connect(c, &QLineEdit::textChanged, this, &SelectorFuente::MostrarEjemplo);
    MostrarEjemplo();
    txtFuente->setFocus();
    txtFuente->selectAll();
}

QString SelectorFuente::Cara() const
{
    // The trimmed text must equal a listed face apart from letter case; the list's own spelling is
    // returned, so "mono" gives a listed "Mono".
    const QString texto = txtFuente->text().trimmed();
    for (int i = 0; i < lstFuentes->count(); ++i)
        if (lstFuentes->item(i)->text().compare(texto, Qt::CaseInsensitive) == 0)
            return lstFuentes->item(i)->text();
    return {};
}

SelectorFuente::Fuente SelectorFuente::Resultado() const
{
    Fuente f;
    f.Nombre = NombreAceptado(nombreInicial_, Cara());
    // The size is 0 when the box holds no size within the range.
    f.Tamano = LeerTamano(txtTamano->text(), minimo_, maximo_).value_or(0);
    // Row -1, with no style marked, counts as Normal.
    const int estilo = std::max(0, lstEstilos->currentRow());
    f.Negrita = estilo >= 2;
    f.Cursiva = estilo % 2 == 1;
    return f;
}

void SelectorFuente::cmdAceptar_Click()
{
    // The face is checked first, then the size; each refusal keeps the dialog open and selects the
    // box to be retyped.
    if (Cara().isEmpty()) {
        MsgBox(QStringLiteral("No hay ninguna fuente con ese nombre.\nElija una fuente de la lista de fuentes."),
               vb::vbExclamation, kTitulo);
        txtFuente->setFocus();
        txtFuente->selectAll();
        return;
    }
    if (!LeerTamano(txtTamano->text(), minimo_, maximo_)) {
        MsgBox(QStringLiteral("El tamaño debe estar entre %1 y %2 puntos.").arg(minimo_).arg(maximo_),
               vb::vbExclamation, kTitulo);
        txtTamano->setFocus();
        txtTamano->selectAll();
        return;
    }
    accept();
}

void SelectorFuente::MostrarEjemplo()
{
    const QString cara = Cara();
    // An unknown face leaves the sample as it is.
    if (cara.isEmpty())
        return;
    QFont f(cara);
    const int estilo = std::max(0, lstEstilos->currentRow());
    f.setBold(estilo >= 2);
    f.setItalic(estilo % 2 == 1);
    // A size the dialog does not take leaves the sample at the last one shown
    // (at first the starting size, even outside the range).
    if (const std::optional<double> puntos = LeerTamano(txtTamano->text(), minimo_, maximo_))
        f.setPointSizeF(*puntos);
    else
        f.setPointSizeF(lblEjemplo->font().pointSizeF());
    lblEjemplo->setFont(f);
}

std::optional<SelectorFuente::Fuente> SelectorFuente::Elegir(const Fuente &inicial, int minimo, int maximo,
                                                             QWidget *parent)
{
    SelectorFuente dialogo(inicial, minimo, maximo, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.Resultado();
}
