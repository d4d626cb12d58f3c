#include "GavrossinChildSupport.h"

#include <boost/process/child.hpp>
#include <boost/process/io.hpp>
#include <boost/process/pipe.hpp>

#include <csignal>

namespace bp = boost::process;

struct GavrossinChild::Impl
{
    bp::opstream in;
    bp::ipstream out;
    bp::child child;
    Impl(const std::string& mode, const std::string& key)
        : child(std::string(GAVROSSIN_HOLDER), mode, key, bp::std_in < in, bp::std_out > out)
    {
    }
    std::string line()
    {
        std::string text;
        std::getline(out, text);
        return text;
    }
};

GavrossinChild::GavrossinChild(const std::string& mode, const std::string& key) : m_impl(std::make_unique<Impl>(mode, key))
{
    m_held = m_impl->line() == "held";
}

GavrossinChild::~GavrossinChild()
{
    exit();
}

bool GavrossinChild::release()
{
    m_impl->in << "release" << std::endl;
    return m_impl->line() == "released";
}

void GavrossinChild::exit()
{
    if (!m_impl->child.running())
        return;
    m_impl->in << "exit" << std::endl;
    m_impl->in.pipe().close();
    m_impl->child.wait();
}

void GavrossinChild::kill()
{
    ::kill(m_impl->child.id(), SIGKILL);
    m_impl->child.wait();
}
