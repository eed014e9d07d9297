#pragma once
// One running instance receives the files given to later starts of the
// program. The first instance is elected by a lock file in the user's
// runtime folder and then listens on a local socket beside it, reachable by
// its user only. A later start given a file connects, sends the file's path
// (a 32-bit big-endian byte count, then the path in UTF-8) and waits for the
// one-byte acknowledgement, which the receiver sends once the file is shown
// and every question of its reading has been answered. A lock or socket left
// by an instance that was killed does not block: a lock whose process is gone
// is taken over and the old socket removed.
#include <QString>

class QLocalServer;

namespace modTesmora {

// The name of the link: "PelvanorSA.Tesmora_APPLICATION" and the user.
QString NombreEnlaceInstancia();
// Where its socket and lock file lie (the user's runtime folder).
QString RutaSocketInstancia();
QString RutaBloqueoInstancia();

// Hands the path to the running instance and waits for its
// acknowledgement. True when the instance took the file over; false when
// there is none (this process may then become it), when it cannot be
// reached yet, or when it ended before answering.
bool EnviarArchivoInstanciaPrevia(const QString &ruta);

// Makes this process the instance that receives files, unless another
// instance already is. Received paths go to ServiciosDeInicio()
// .AbrirArchivoExterno, one after another.
void MarcarVentanaAplicacion();
// Stops receiving and gives the lock up.
void DesmarcarVentanaAplicacion();
// True while this process receives files.
bool EsVentanaAplicacion();

}  // namespace modTesmora
