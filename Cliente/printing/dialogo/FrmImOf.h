#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>

class QPrinter;
class SuperficieImpresion;

struct CaptionControl;

// The print dialog: the official form or a draft and, for the official form,
// which copies (the administration's first, then the interested party's).
// "Aceptar" prints each chosen copy of the declaration in memory; closing the
// dialog, after printing or not, empties the declaration and opens it again
// from the store on the general-data page.
//
// The printer is the one chosen in "Opciones Impresora" earlier in the same
// session, or the system's default.  While a run is in progress the dialog's
// commands, and the main window's closing, do nothing.
class FrmImOf : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "FrmImOf";
    // The caption table the page puts on its controls.
    static std::span<const CaptionControl> TablaCaptions();

    explicit FrmImOf(QWidget *padre = nullptr);
    ~FrmImOf() override;

    void Anadir_captions();
    void EstablecerValoresPorDefecto();
    // False, after telling the user, only for the official form without copies.
    bool ValidarCopias();
    // The copy codes to print, in order: "BO" for a draft; "AD" then "IT"
    // for the official form as checked.
    QStringList CopiasElegidas() const;

    void Aceptar();
    void Cancelar();
    void OpcionesImpresora();

    bool ImpresionEnCurso() const { return enCurso_; }

    // The printer of the session: what "Opciones Impresora" chose stays for
    // the runs that follow until the program ends.
    static QPrinter &ImpresoraSesion();
    // The surface a run draws on; by default the session's printer.  Tests
    // put a recorder here.
    using FabricaSuperficie = std::function<std::unique_ptr<SuperficieImpresion>()>;
    static FabricaSuperficie &Superficie();
    // Shows the platform's printer dialog on a printer; true when accepted.
    using DialogoImpresora = std::function<bool(QPrinter &impresora, QWidget *padre)>;
    static DialogoImpresora &Dialogo();

private:
    void CrearControles();
    // Prints the copies; false, after telling the user, when the printer
    // failed.
    bool ImprimirCopias(const QStringList &copias);
    void Cerrar();

    bool enCurso_ = false;
    bool cerrando_ = false;
};
