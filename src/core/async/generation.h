// Tells work that was overtaken while it waited from the latest.
#pragma once

#include <memory>

class Generation {
public:
    class Ticket {
    public:
        // True once the generation has moved on or is gone.
        bool isStale() const { return m_token.expired(); }

    private:
        friend Generation;
        std::weak_ptr<const void> m_token;
    };

    Ticket current() const
    {
        Ticket ticket;
        ticket.m_token = m_token;
        return ticket;
    }

    void advance() { m_token = std::make_shared<bool>(); }

    Ticket next()
    {
        advance();
        return current();
    }

private:
    std::shared_ptr<const void> m_token = std::make_shared<bool>();
};
