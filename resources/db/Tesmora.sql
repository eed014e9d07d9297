-- Materials database of the program: surface finishes and the pipe table.
-- Version 1. Built into BD/Tesmora.db by the build.
PRAGMA user_version = 1;
BEGIN TRANSACTION;
CREATE TABLE Emisividad (
  Codigo INTEGER PRIMARY KEY,
  Descripcion TEXT CHECK (length(Descripcion) <= 120),
  Emisividad REAL,
  Temperatura REAL NULL
);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (1, 'ACERO AL CARBONO OXIDADO', 0.8, 392);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (2, 'ACERO INOXIDABLE SIN TRATAR', 0.28, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (3, 'ACERO GALVANIZADO', 0.28, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (4, 'HIERRO FUNDIDO OXIDADO', 0.64, 212);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (5, 'ALUMINIO PULIDO', 0.05, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (6, 'ALUMINIO COMERCIAL', 0.09, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (7, 'ALUMINIO OXIDADO', 0.25, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (8, 'ACERO INOXIDABLE PULIDO', 0.07, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (9, 'ACERO INOXIDABLE MATE', 0.28, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (10, 'ACERO GALVANIZADO NUEVO', 0.07, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (11, 'ACERO GALVANIZADO OPACO', 0.28, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (12, 'PINTURA DE ALUMINIO', 0.4, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (13, 'METAL PINTADO', 0.92, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (14, 'PVC', 0.93, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (15, 'PAPEL KRAFT', 0.89, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (16, 'LONA O MASTIQUE', 0.9, NULL);
INSERT INTO Emisividad (Codigo, Descripcion, Emisividad, Temperatura) VALUES (17, 'LÁMINA DE ALUMINIO', 0.03, NULL);
CREATE TABLE Tubos (
  Nominal REAL UNIQUE,
  Real REAL,
  Interior REAL,
  Una REAL,
  UnaMedia REAL,
  Dos REAL,
  DosMedia REAL,
  Tres REAL,
  TresMedia REAL,
  Cuatro REAL
);
INSERT INTO Tubos VALUES (0.5, 0.84, 0.84, 2.84, 3.84, 4.84, 5.84, 6.84, 7.84, 8.84);
INSERT INTO Tubos VALUES (0.75, 1.05, 1.05, 3.05, 4.05, 5.05, 6.05, 7.05, 8.05, 9.05);
INSERT INTO Tubos VALUES (1, 1.315, 1.315, 3.315, 4.315, 5.315, 6.315, 7.315, 8.315, 9.315);
INSERT INTO Tubos VALUES (1.25, 1.66, 1.66, 3.66, 4.66, 5.66, 6.66, 7.66, 8.66, 9.66);
INSERT INTO Tubos VALUES (1.5, 1.9, 1.9, 3.9, 4.9, 5.9, 6.9, 7.9, 8.9, 9.9);
INSERT INTO Tubos VALUES (2, 2.375, 2.375, 4.375, 5.375, 6.375, 7.375, 8.375, 9.375, 10.375);
INSERT INTO Tubos VALUES (2.5, 2.875, 2.875, 4.875, 5.875, 6.875, 7.875, 8.875, 9.875, 10.875);
INSERT INTO Tubos VALUES (3, 3.5, 3.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5);
INSERT INTO Tubos VALUES (3.5, 4, 4, 6, 7, 8, 9, 10, 11, 12);
INSERT INTO Tubos VALUES (4, 4.5, 4.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5);
INSERT INTO Tubos VALUES (5, 5.563, 5.563, 7.563, 8.563, 9.563, 10.563, 11.563, 12.563, 13.563);
INSERT INTO Tubos VALUES (6, 6.625, 6.625, 8.625, 9.625, 10.625, 11.625, 12.625, 13.625, 14.625);
INSERT INTO Tubos VALUES (8, 8.625, 8.625, 10.625, 11.625, 12.625, 13.625, 14.625, 15.625, 16.625);
INSERT INTO Tubos VALUES (10, 10.75, 10.75, 12.75, 13.75, 14.75, 15.75, 16.75, 17.75, 18.75);
INSERT INTO Tubos VALUES (12, 12.75, 12.75, 14.75, 15.75, 16.75, 17.75, 18.75, 19.75, 20.75);
INSERT INTO Tubos VALUES (14, 14, 14, 16, 17, 18, 19, 20, 21, 22);
INSERT INTO Tubos VALUES (16, 16, 16, 18, 19, 20, 21, 22, 23, 24);
INSERT INTO Tubos VALUES (18, 18, 18, 20, 21, 22, 23, 24, 25, 26);
INSERT INTO Tubos VALUES (20, 20, 20, 22, 23, 24, 25, 26, 27, 28);
INSERT INTO Tubos VALUES (24, 24, 24, 26, 27, 28, 29, 30, 31, 32);
COMMIT;
