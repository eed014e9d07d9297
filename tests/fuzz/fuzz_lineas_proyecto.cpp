// libFuzzer target: the reader of project data files on arbitrary bytes.
// Besides not crashing, what it reads must survive being written and read
// again unchanged.
#include "runtime/ErrorEjecucion.h"
#include "shell/ArchivoProyecto.h"
#include "units/classUnidades.h"

#include <cstddef>
#include <cstdint>

namespace {

void Leer(const QString &texto, classUnidades &registro, std::int16_t &tipo)
{
    int desconocidas = 0;
    modTesmora::LeerLineasProyecto(texto, registro, tipo, [&desconocidas](const QString &linea) {
        if (linea.isEmpty())
            __builtin_trap();  // an empty line is never reported
        // The user may stop the reading at any unknown line.
        return ++desconocidas % 7 != 0;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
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
    return 0;
}
