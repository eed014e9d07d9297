#include "runtime/TextoNumero.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace rt {

namespace {

bool EsBlanco(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// The text without any blank: the runtime ignores blanks inside a number.
QString SinBlancos(const QString &texto)
{
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto)
        if (!EsBlanco(c))
            s.append(c);
    return s;
}

// Reads "&H…"/"&O…" at the start of s; returns false when s is no such form.
// `cabe` becomes false when the integer needs more than 64 bits.
bool LeerRadix(const QString &s, double &valor, qsizetype &fin, bool *cabe = nullptr)
{
    if (s.size() < 2 || s[0] != u'&')
        return false;
    const QChar k = s[1].toUpper();
    int base = 0;
    if (k == u'H')
        base = 16;
    else if (k == u'O')
        base = 8;
    else
        return false;
    qsizetype i = 2;
    quint64 v = 0;
    bool desborda = false;
    while (i < s.size()) {
        bool ok = false;
        const int d = QString(s[i]).toInt(&ok, base);
        if (!ok)
            break;
        if (v > (std::numeric_limits<quint64>::max() - static_cast<quint64>(d)) / static_cast<quint64>(base))
            desborda = true;
        v = v * base + d;
        ++i;
    }
    if (cabe)
        *cabe = !desborda;
    if (desborda)
        v = 0;
    // 16-bit values wrap as the runtime's Integer does, longer ones as Long.
    const qsizetype digitos = i - 2;
    if (base == 16 && digitos <= 4 && v > 0x7FFF)
        valor = static_cast<double>(static_cast<qint16>(v));
    else if (base == 16 && digitos <= 8 && v > 0x7FFFFFFF)
        valor = static_cast<double>(static_cast<qint32>(v));
    else
        valor = static_cast<double>(v);
    fin = i;
    return true;
}

// Length of the decimal number at the start of s (0 when none).
qsizetype LargoDecimal(const QString &s, bool permitirExponenteVacio = true)
{
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype digitos = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digitos;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++digitos;
        }
    }
    if (digitos == 0)
        return 0;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        qsizetype e = 0;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            ++j;
            ++e;
        }
        if (e > 0)
            i = j;
        else if (!permitirExponenteVacio)
            return 0;
    }
    return i;
}

}  // namespace

double Val(const QString &texto) { return Val(texto, nullptr); }

double Val(const QString &texto, bool *cabe)
{
    if (cabe)
        *cabe = true;
    const QString s = SinBlancos(texto);
    double v = 0.0;
    qsizetype fin = 0;
    if (LeerRadix(s, v, fin, cabe))
        return v;
    const qsizetype n = LargoDecimal(s);
    if (n == 0) {
        // Infinities and NaN are no numbers of a file, but a value that
        // names one was meant as a number that does not fit.
        if (cabe) {
            const QString resto = s.mid(s.startsWith(u'+') || s.startsWith(u'-') ? 1 : 0, 3);
            if (resto.compare(QStringLiteral("inf"), Qt::CaseInsensitive) == 0 ||
                resto.compare(QStringLiteral("nan"), Qt::CaseInsensitive) == 0)
                *cabe = false;
        }
        return 0.0;
    }
    QString num = s.left(n);
    for (auto &c : num)
        if (c.toUpper() == u'D')
            c = u'E';
    bool ok = false;
    const double r = num.toDouble(&ok);
    if (ok && std::isfinite(r))
        return r;
    // Too large gives an infinity; too small to be told from 0 gives 0 and
    // counts as 0.
    if (cabe && !std::isfinite(r))
        *cabe = false;
    return 0.0;
}

bool EsNumerico(const QString &texto)
{
    const QString s = texto.trimmed();
    if (s.isEmpty())
        return false;
    double v = 0.0;
    qsizetype fin = 0;
    if (LeerRadix(s, v, fin))
        return fin == s.size() && fin > 2;
    const qsizetype n = LargoDecimal(s, false);
    if (n != s.size())
        return false;
    QString num = s;
    for (auto &c : num)
        if (c.toUpper() == u'D')
            c = u'E';
    bool ok = false;
    const double r = num.toDouble(&ok);
    return ok && std::isfinite(r);
}

QString TextoGeneral(double valor)
{
    if (valor == 0.0)
        return QStringLiteral("0");
    // As printf's "%.15G" writes it in the C locale ("1E-05", "1.5E+15"),
    // whatever locale the program runs under: the point is always ".".
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, r.ptr - buf);
    s.replace(u'e', u'E');
    return s;
}

QString TextoExacto(double valor)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor);
    QString s = QString::fromLatin1(buf, r.ptr - buf);
    s.replace(u'e', u'E');
    return s;
}

namespace {

// Decimal digits and exponent of |valor| with 15 significant digits:
// valor = 0.d1d2...d15 × 10^exp10.
void Digitos15(double valor, std::string &digitos, int &exp10)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
    std::string s(buf);  // d.dddddddddddddde±xx
    const auto e = s.find('e');
    digitos = s.substr(0, 1) + s.substr(2, e - 2);
    exp10 = std::stoi(s.substr(e + 1)) + 1;
}

// |valor| rounded to `decimales` places, half away from zero, as the whole
// digits and the decimal digits.
void RedondearTexto(double valor, int decimales, std::string &entera, std::string &fraccion)
{
    std::string d;
    int e = 0;
    if (valor == 0.0) {
        d = "0";
        e = 1;
    } else {
        Digitos15(valor, d, e);
    }
    // Position of the decimal point inside the digit string is e.
    std::string todos;
    int punto = e;
    if (punto <= 0) {
        todos = std::string(static_cast<size_t>(-punto), '0') + d;
        punto = 0;
    } else {
        todos = d;
        if (static_cast<int>(todos.size()) < punto)
            todos += std::string(static_cast<size_t>(punto) - todos.size(), '0');
    }
    const int corte = punto + decimales;
    if (static_cast<int>(todos.size()) < corte)
        todos += std::string(static_cast<size_t>(corte) - todos.size(), '0');
    bool subir = static_cast<int>(todos.size()) > corte && todos[static_cast<size_t>(corte)] >= '5';
    std::string r = todos.substr(0, static_cast<size_t>(corte));
    if (subir) {
        int i = static_cast<int>(r.size()) - 1;
        while (i >= 0) {
            if (r[static_cast<size_t>(i)] == '9') {
                r[static_cast<size_t>(i)] = '0';
                --i;
            } else {
                ++r[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            r.insert(r.begin(), '1');
            ++punto;
        }
    }
    entera = r.substr(0, static_cast<size_t>(punto));
    fraccion = r.substr(static_cast<size_t>(punto));
    // Strip leading zeros of the whole part.
    const auto nz = entera.find_first_not_of('0');
    entera = nz == std::string::npos ? std::string() : entera.substr(nz);
}

QString Cientifico(double valor)
{
    if (valor == 0.0)
        return QStringLiteral("0.00E+00");
    std::string d;
    int e = 0;
    Digitos15(valor, d, e);
    // mantissa d1.d2d3 rounded half away from zero on the 15-digit text
    std::string m = d.substr(0, 3);
    if (d[3] >= '5') {
        int i = 2;
        while (i >= 0) {
            if (m[static_cast<size_t>(i)] == '9') {
                m[static_cast<size_t>(i)] = '0';
                --i;
            } else {
                ++m[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            m = "100";
            ++e;
        }
    }
    const int exponente = e - 1;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%c.%sE%c%02d", valor < 0 ? "-" : "", m[0], m.substr(1).c_str(),
                  exponente < 0 ? '-' : '+', std::abs(exponente));
    return QString::fromLatin1(buf);
}

}  // namespace

QString Formato(double valor, const QString &patron, const QLocale &locale)
{
    if (patron.compare(QStringLiteral("Scientific"), Qt::CaseInsensitive) == 0)
        return Cientifico(valor);

    const qsizetype punto = patron.indexOf(u'.');
    const QString izquierda = punto < 0 ? patron : patron.left(punto);
    const QString derecha = punto < 0 ? QString() : patron.mid(punto + 1);
    const bool agrupar = izquierda.contains(u',');
    const int minEnteros = static_cast<int>(izquierda.count(u'0'));
    const int minDecimales = static_cast<int>(derecha.count(u'0'));
    const int maxDecimales = minDecimales + static_cast<int>(derecha.count(u'#'));

    std::string entera, fraccion;
    RedondearTexto(valor, maxDecimales, entera, fraccion);
    while (static_cast<int>(fraccion.size()) > minDecimales && !fraccion.empty() && fraccion.back() == '0')
        fraccion.pop_back();
    if (static_cast<int>(entera.size()) < minEnteros)
        entera.insert(0, static_cast<size_t>(minEnteros) - entera.size(), '0');

    const bool esCero = entera.find_first_not_of('0') == std::string::npos &&
                        fraccion.find_first_not_of('0') == std::string::npos;
    QString texto;
    if (valor < 0 && !esCero)
        texto += u'-';
    QString decimal = QStringLiteral(".");
    if (agrupar) {
        const QString grupo = locale.groupSeparator();
        decimal = locale.decimalPoint();
        QString e = QString::fromStdString(entera);
        for (qsizetype i = e.size() - 3; i > 0; i -= 3)
            e.insert(i, grupo);
        texto += e;
    } else {
        texto += QString::fromStdString(entera);
    }
    if (!fraccion.empty())
        texto += decimal + QString::fromStdString(fraccion);
    else if (punto >= 0 && minDecimales == 0 && maxDecimales > 0)
        texto += decimal;  // "0.#" keeps its point, as the runtime writes it
    return texto;
}

QString TextoSinPerdida(double valor, const QString &redondeado)
{
    // Judged to 14 significant digits: the 15th carries the noise of a
    // number converted from a 15-digit text (204.444444444444 °C is
    // 399.9999999999992 °F, which is 400).
    auto a14 = [](double x) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 14);
        return QByteArray(buf, r.ptr - buf).toDouble();
    };
    return a14(Val(redondeado)) == a14(valor) ? redondeado : TextoGeneral(valor);
}

QString FormatoFecha(const QDate &fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy")); }

double RedondearDecimales(double valor, int decimales)
{
    std::string entera, fraccion;
    RedondearTexto(valor, decimales, entera, fraccion);
    const QString t = QString::fromStdString((entera.empty() ? "0" : entera) + "." + fraccion + "0");
    const double r = t.toDouble();
    return valor < 0 ? -r : r;
}

}  // namespace rt
