#pragma once

#include <functional>
#include <memory>

namespace kilostan::shell {

// A part of the program built the first time it is used and kept until the program ends, so that
// the program starts without building what the user may never open. Used as a pointer to it.
template <class T> class OnDemand {
public:
    using Build = std::function<std::shared_ptr<T>()>;
    using Link = std::function<void(T&)>;

    // link: ties the part, once it exists, to the parts it works with, which may be built then and
    // may in turn use this one.
    explicit OnDemand(Build build, Link link = {}) : m_build(std::move(build)), m_link(std::move(link)) {}

    // The part, built now if it does not exist yet.
    T* get() {
        if (!m_part) {
            m_part = m_build();
            if (m_link)
                m_link(*m_part);
        }
        return m_part.get();
    }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }
    // The part if it has been built, without building it.
    T* ifBuilt() const { return m_part.get(); }

private:
    Build m_build;
    Link m_link;
    std::shared_ptr<T> m_part;
};

} // namespace kilostan::shell
