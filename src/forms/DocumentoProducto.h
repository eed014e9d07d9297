#pragma once
// The file identity (name and state) and the product type an input, results
// or economic window keeps for the main window's save commands and reports,
// answered through IVentanaDocumento and IVentanaProducto. `Interfaces` are
// the interfaces the window declares that carry them (IVentanaDatos, or
// IVentanaDocumento and IVentanaProducto).
#include <QString>
#include <cstdint>

template <typename... Interfaces>
class DocumentoProducto : public Interfaces... {
public:
    // IVentanaDocumento
    QString FileName() const override { return fileName_; }
    void setFileName(const QString &nombre) override { fileName_ = nombre; }
    std::int32_t FileState() const override { return fileState_; }
    void setFileState(std::int32_t estado) override { fileState_ = estado; }
    // IVentanaProducto
    std::int32_t TipoAnalisis() const override { return tipoAnalisis_; }
    void setTipoAnalisis(std::int32_t tipo) override { tipoAnalisis_ = tipo; }

protected:
    QString fileName_;
    std::int32_t fileState_ = 0;
    std::int32_t tipoAnalisis_ = 0;
};
