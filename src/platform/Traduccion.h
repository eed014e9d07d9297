#pragma once
class QCoreApplication;
// Loads the Spanish translation of Qt's own dialogs; false when missing.
bool CargarTraduccionQt(QCoreApplication *app);
