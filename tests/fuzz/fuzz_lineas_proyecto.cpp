// libFuzzer target: the reading of project data files on arbitrary bytes,
// and the validation of what was read, with the user's answers to the
// messages taken from the input. Besides not crashing: what it reads must
// survive being written and read again unchanged; a value that does not fit
// is named by its key; the validation accepts only a known product type
// without errors; and the scratch registry is empty after every reading.
#include "platform/Mensajes.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/ArchivoProyecto.h"
#include "shell/ValidacionArchivo.h"
#include "units/classUnidades.h"

#include <cstddef>
#include <cstdint>

namespace {

void Leer(const QString &texto, classUnidades &registro, std::int16_t &tipo, QStringList *invalidas = nullptr)
{
    int desconocidas = 0;
    modTesmora::LeerLineasProyecto(
        texto, registro, tipo,
        [&desconocidas](const QString &linea) {
            if (linea.isEmpty())
                __builtin_trap();  // an empty line is never reported
            // The user may stop the reading at any unknown line.
            return ++desconocidas % 7 != 0;
        },
        invalidas);
}

// The reading and the validation on the application's scratch registry, as
// a project file is opened.
void LeerYValidar(const QString &texto, std::uint8_t respuestas)
{
    classUnidades &leidos = Unidades();
    leidos.ResetVariables();
    std::int16_t tipo = 0;
    QStringList invalidas;
    try {
        Leer(texto, leidos, tipo, &invalidas);
    } catch (const ErrorEjecucion &e) {
        if (e.Number() != 1002 && e.Number() != 6)
            __builtin_trap();
        leidos.ResetVariables();
        return;
    }
    for (const QString &clave : invalidas) {
        if (!modTesmora::ClavesValor().contains(clave, Qt::CaseInsensitive))
            __builtin_trap();
        // Each key once: a later line of a key replaces the earlier one.
        qsizetype veces = 0;
        for (const QString &otra : invalidas)
            veces += otra.compare(clave, Qt::CaseInsensitive) == 0;
        if (veces != 1)
            __builtin_trap();
        if (leidos.getValueVariable(clave) != 0)
            __builtin_trap();  // a value that does not fit is read as 0
    }
    // The answer to the notes: OK or Cancel.
    Guion::Limpiar();
    Guion::Responder(respuestas & 1 ? vb::vbOK : vb::vbCancel);
    classUnidades copia;
    copia.setVariables(leidos);
    const modTesmora::RevisionDatosLeidos revision = modTesmora::RevisarDatosLeidos(tipo, copia, invalidas);
    const bool aceptado = modTesmora::ValidarDatosLeidos(tipo, invalidas);
    if (aceptado && (tipo < 1 || tipo > 14 || !revision.errores.isEmpty()))
        __builtin_trap();
    if (aceptado != (revision.tipoValido && revision.errores.isEmpty() &&
                     (revision.notas.isEmpty() || (respuestas & 1))))
        __builtin_trap();
    // Every message shown is one box of the decision at most.
    if (Guion::Mostrados().size() > 1)
        __builtin_trap();
    leidos.ResetVariables();
    if (leidos.Count() != 0)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    static const bool preparado = [] {
        Guion::Activar(true);
        return true;
    }();
    (void)preparado;
    const QByteArray bytes(reinterpret_cast<const char *>(datos), static_cast<qsizetype>(largo));
    const QString texto = modTesmora::DecodificarTextoArchivo(bytes);
    classUnidades registro;
    std::int16_t tipo = 0;
    try {
        Leer(texto, registro, tipo);
    } catch (const ErrorEjecucion &e) {
        // Only a bad unit (1002) or a type beyond 16 bits (6) stop a reading.
        if (e.Number() != 1002 && e.Number() != 6)
            __builtin_trap();
    }
    for (const char *clase : {"1", "5", "9", "12"}) {
        const QString escrito = modTesmora::TextoProyecto(QString::fromLatin1(clase), tipo, registro);
        classUnidades otra;
        std::int16_t otroTipo = 0;
        try {
            Leer(modTesmora::DecodificarTextoArchivo(modTesmora::CodificarTextoArchivo(escrito)), otra, otroTipo);
        } catch (const ErrorEjecucion &) {
            __builtin_trap();  // what the writer writes always reads
        }
        if (otroTipo != tipo || modTesmora::TextoProyecto(QString::fromLatin1(clase), otroTipo, otra) != escrito)
            __builtin_trap();
    }
    LeerYValidar(texto, largo > 0 ? datos[largo - 1] : 0);
    return 0;
}
