#pragma once
// The units of measure: a fixed catalogue of unit types and symbols, the
// conversion between units of one type, and a small registry of named values
// bound to a unit ("unit-bound variables") through which input windows and
// project data files exchange their data.
//
// Every comparison of a unit symbol, a type name, a currency name or a
// variable name ignores letter case and nothing else: blanks count and are
// never trimmed. Results are always written as in the catalogue.
//
// Symbols with a superscript ("cm²", "m³/h", ...) also have an ASCII form with
// a plain digit ("cm2", "m3/h", ...) that stands for the same unit everywhere:
// it is accepted, indexed, named and converted like its symbol, but never
// listed.
//
// Lists are indexed from 0: the unit at position 1 of its type is element 0
// of getUnits(), and getIndexUnit() gives the position counted from 1, so
// position − 1 selects the unit in a list filled from getUnits().
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class classUnidades {
public:
    // One unit-bound variable: a named value with the unit it is expressed in
    // (a catalogue symbol, any other unit text such as "%", or empty).
    struct Variable {
        QString Name;
        double Value = 0.0;
        QString Unit;
    };

    // --- Catalogue -------------------------------------------------------

    // True when Unit is a symbol or ASCII form of type Tipo; with an empty
    // Tipo, of any type, the currency type "Moneda" included. False for a
    // Tipo that is not a unit type or "Moneda" (so "Personalizar..." accepts
    // nothing) and for an empty Unit.
    bool ExistUnit(const QString &Unit, const QString &Tipo = QString()) const;

    // The twelve convertible unit types in catalogue order, followed by the
    // entry "Personalizar..." (the choice that opens the compound converter;
    // not a type). "Moneda" is not listed.
    QStringList getTypeUnits() const;

    // The symbols of type Tipo in catalogue order (ASCII forms never listed);
    // "Moneda" gives "$", "US$", "€". Any other Tipo, "Personalizar..." and
    // the empty text included, gives an empty list: use LimiteSuperior() where
    // such a list must fail as an array without bounds.
    QStringList getUnits(const QString &Tipo) const;

    // The position, from 1, of Unit within its own type; an ASCII form gives
    // its symbol's position; 0 for a text not in the catalogue.
    std::int16_t getIndexUnit(const QString &Unit) const;

    // The Spanish long name of a symbol or ASCII form ("Pies cuadrados" for
    // "pie2"); the empty text for a text not in the catalogue.
    QString getNameUnit(const QString &symbol) const;

    // --- Conversion ------------------------------------------------------

    // Valor, expressed in Origen, converted into Destino. The same text on
    // both sides (case ignored), or a symbol and its own ASCII form, give
    // Valor unchanged, whatever the texts are. Units of two different types,
    // two different currencies or a text outside the catalogue raise
    // ErrorEjecucion 1001 "No se puede convertir <Valor> <Origen> a <Destino>";
    // a result beyond the range of a double raises error 6.
    double Convert(const QString &Origen, const QString &Destino, double Valor) const;

    // --- Unit-bound variables --------------------------------------------
    // Names need not be unique: every lookup acts on the first record of a
    // name. The registry holds at most 32767 records; one more raises error 6
    // and changes nothing.

    // Appends (Name, Value, Unit) as the new last record; nothing is tested.
    void AddVariable(const QString &Name, double Value = 0.0, const QString &Unit = QString());
    // Removes the first record of that name; a name not held changes nothing.
    void RemoveVariable(const QString &Name);
    // Sets value and unit of the first record of that name, or appends it;
    // the unit is stored as given (also a text outside the catalogue).
    void ModifyVariable(const QString &Name, double NewValue, const QString &NewUnit);
    // The unit of the first record of that name; empty when there is none.
    QString getUnitVariable(const QString &Name) const;
    // The value of the first record of that name; 0 when there is none.
    double getValueVariable(const QString &Name) const;
    // Sets the unit of the first record of that name (its value untouched),
    // or appends (Name, 0, Unit). A Unit outside the catalogue raises
    // ErrorEjecucion 1003 "La Unidad '<Unit>' no existe." and changes nothing.
    void setUnitVariable(const QString &Name, const QString &Unit);
    // Sets the value of the first record of that name (its unit untouched),
    // or appends (Name, Value, empty unit).
    void setValueVariable(const QString &Name, double Value);
    // Empties the registry.
    void ResetVariables();
    // True when a record of that name is held.
    bool ExistVariable(const QString &Name) const;
    // The number of records held.
    std::int16_t Count() const;
    // Replaces the whole registry by a copy of NewValue's records, in their
    // order (duplicate names included); NewValue is left unchanged.
    void setVariables(const classUnidades &NewValue);

    // --- Currency --------------------------------------------------------

    // The symbol of a currency name: "Pesos" "$", "Dolares" "US$",
    // "Euros" "€"; the empty text for any other text.
    QString getUnitCurrency(const QString &Name) const;

private:
    // A copy of the record at a position from 1 to Count(); any other
    // position raises error 9 (subscript out of range).
    Variable getVariable(std::int16_t posicion) const;
    // Appends a copy of a record, as AddVariable of its three fields does.
    void AddVariableRecord(const Variable &registro);

    // Index (from 0) of the first record of that name, or -1.
    qsizetype Buscar(const QString &Name) const;

    QList<Variable> Variables;
};

// The upper bound (last index, counted from 0) of a list given by getUnits()
// or getTypeUnits(). An empty list stands for an array without bounds: asking
// its bound raises error 9 (subscript out of range). The unit converter relies
// on that to recognise "Personalizar...".
qsizetype LimiteSuperior(const QStringList &lista);

// The application-wide instance, created at its first use and kept until the
// program ends. Windows without a unit instance of their own convert with it,
// and the project-file reader uses its registry as scratch space.
classUnidades &Unidades();
