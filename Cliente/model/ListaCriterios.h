#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One search criterion of a list page: the grid column it belongs to and the
// text typed for it.
struct CriterioBusqueda {
    int16_t Campo = 0;
    QString Valor;

    bool operator==(const CriterioBusqueda &) const = default;
};

// The search criteria of a list page, numbered from 1 in the order they were
// first entered.  A position outside 1 to the count is ignored by the
// operations that take one: no caller passes such a position, and a stray
// one must not bring the list page down.
class ListaCriterios {
public:
    void TS_CLEAR() { criterios_.clear(); }
    void TS_AÑADIR(int16_t Campo, const QString &Valor) { criterios_.push_back({Campo, Valor}); }
    void TS_MODIFICAR(int16_t POSICION, int16_t Campo, const QString &Valor)
    {
        if (valida(POSICION))
            criterios_[POSICION - 1] = {Campo, Valor};
    }
    void TS_BORRAR(int16_t POSICION)
    {
        if (valida(POSICION))
            criterios_.erase(criterios_.begin() + (POSICION - 1));
    }
    int32_t TS_COUNT() const { return int32_t(criterios_.size()); }
    // Field and value of the element at POSICION; both left alone for a
    // position outside the list.
    void TS_ELEMENTO(int16_t POSICION, int16_t &Campo, QString &Valor) const
    {
        if (!valida(POSICION))
            return;
        Campo = criterios_[POSICION - 1].Campo;
        Valor = criterios_[POSICION - 1].Valor;
    }
    // Position of the first element of that field; 0 when there is none.
    int16_t TS_PERTENECE(int16_t Campo) const
    {
        for (std::size_t i = 0; i < criterios_.size(); ++i)
            if (criterios_[i].Campo == Campo)
                return int16_t(i + 1);
        return 0;
    }

    const std::vector<CriterioBusqueda> &Criterios() const { return criterios_; }

private:
    bool valida(int16_t posicion) const { return posicion >= 1 && posicion <= TS_COUNT(); }

    std::vector<CriterioBusqueda> criterios_;
};
