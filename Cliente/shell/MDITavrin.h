#pragma once

#include <span>

struct CaptionControl;

#include <QHash>
#include <QMainWindow>

#include <functional>

class FondoPaginas;
class QAction;
class QStackedWidget;
class QToolBar;

// The program's main window: toolbar and menus for starting, opening and
// deleting declarations, the utilities, the online assistance and the help;
// its central area shows one page of the declaration at a time.  Shown once
// at start-up, it lives until the program ends; closing it ends the program.
class MDITavrin : public QMainWindow {
    Q_OBJECT
public:
    explicit MDITavrin(QWidget *padre = nullptr);

    // The captions and tooltips of the window (for the caption sweep).
    static std::span<const CaptionControl> TablaCaptions();
    ~MDITavrin() override;

    // The main window of the run, or null while there is none.
    static MDITavrin *instancia();

    // Caption, tooltips and menu captions in the current language.
    void Anadir_captions();
    // Unloads every window but the one of that name: the page on show and
    // the program's other windows.
    void DescargarTodosLosFormularios(const QString &nombre);
    // The open declaration has changes that are not stored.
    static bool HayModificacionesPendientes();

    // The toolbar's buttons by position, 1 to 7 (1 separator, 2 "Nueva",
    // 3 "Abrir", 4 "Borrar", 5 "Salir", 6 the gap, 7 "Ayuda").
    QAction *BotonBarra(int posicion) const;

    // The page area (see MODGENERAL::MostrarPagina and DescargarPagina).
    QWidget *MostrarPagina(const QString &nombre);
    bool DescargarPagina(QWidget *pagina);
    QWidget *PaginaActual() const;

    // The two menu states: no page open (menus on; "Abrir" and "Borrar"
    // while declarations are stored) and a page open (menus off).
    void FijarEstadoMenus(bool sinPagina, bool hayDeclaraciones);

    // The work of the first activation of the run (runs once).
    void PrimeraActivacion();

    // The commands, as the toolbar and the menus run them.
    void NuevaDeclaracion(bool conOcupado);
    void AbrirLista(const QString &modo);
    void Ayuda();
    void Salir();
    void CopiaSeguridad();
    void RestaurarCopia();

protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void CrearBarra();
    void CrearMenus();
    void CrearInformatica();
    // Runs a command; a failure is reported and ends the command only.
    void Ejecutar(const std::function<void()> &comando);
    void AvisarModificacionesPendientes();
    // The program's name, followed by the caption of the page on show.
    void ActualizarTitulo();
    // A command of the page on show answers to its access key: a menu whose
    // title has the same letter gives it up while the page is shown.
    void AjustarLetrasMenus();

    QToolBar *barra_ = nullptr;
    QStackedWidget *area_ = nullptr;
    FondoPaginas *fondo_ = nullptr;
    // The whole caption of each menu title, kept while the title shows
    // without its access key.
    QHash<QAction *, QString> titulosConLetra_;
    bool primeraActivacion_ = false;
    bool cierrePrograma_ = false;
};
