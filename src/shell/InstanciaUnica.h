#pragma once
// Every running instance receives the files given to later starts of the
// program. Each full instance listens on a local socket of its own in a
// folder private to its user (the user's runtime folder, or a private folder
// of the user's cache when that is missing or not private); a socket is named
// after the link and the instance's process. A later start given a file
// connects to the oldest instance that answers, sends the file's path (a
// 32-bit big-endian byte count, then the path in UTF-8) and waits: the
// instance answers at once that it has the path, keeps saying it is working
// while the file is read and its questions are open, and acknowledges once
// the file is shown. A start that hears nothing for a while gives up and
// opens the file itself. Only peers of the same user are talked to, on both
// sides; a connection that sends no path in time is closed. A socket left by
// an instance that was killed is passed over and removed.
#include <QString>
#include <QtGlobal>
#include <sys/types.h>

namespace modTesmora {

// The name of the link: "PelvanorSA.Tesmora_APPLICATION" and the user.
QString NombreEnlaceInstancia();
// The private folder of the sockets; empty when the user has none, and then
// no start hands its file over.
QString CarpetaEnlaceInstancia();
// The socket this process listens on while it receives files.
QString RutaSocketInstancia();

// How long a start waits for an instance to answer, in milliseconds: to
// connect, and between two signs of life while its file is being opened.
inline constexpr int EsperaRespuestaInstanciaMs = 5000;

// Hands the path to a running instance and waits for its acknowledgement.
// True when an instance took the file over; false when there is none, none
// answered in time, or it ended before the file was shown.
bool EnviarArchivoInstanciaPrevia(const QString &ruta);

// Makes this process receive the files of later starts. Received paths go to
// ServiciosDeInicio().AbrirArchivoExterno, one after another.
void MarcarVentanaAplicacion();
// Stops receiving and removes the socket.
void DesmarcarVentanaAplicacion();
// True while this process receives files.
bool EsVentanaAplicacion();

// True when the process at the other end of a connected local socket runs as
// the given user.
bool PeerDelUsuario(qintptr descriptor, uid_t usuario);

}  // namespace modTesmora
