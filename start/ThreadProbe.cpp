#include "ThreadProbe.h"

#include <cstring>
#include <pthread.h>
#include <vector>

namespace lumiko {

namespace {

struct Gate {
    pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t opened = PTHREAD_COND_INITIALIZER;
    bool open = false;
};

// Each waits at the gate, so that all of them run at the same time.
extern "C" void *waitAtTheGate(void *argument)
{
    auto *gate = static_cast<Gate *>(argument);
    pthread_mutex_lock(&gate->mutex);
    while (!gate->open)
        pthread_cond_wait(&gate->opened, &gate->mutex);
    pthread_mutex_unlock(&gate->mutex);
    return nullptr;
}

} // namespace

bool canRunThreads(int count, QString *why)
{
    Gate gate;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Small stacks: what is asked here is room for threads, not for their memory.
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    std::vector<pthread_t> threads;
    int error = 0;
    for (int i = 0; i < count && error == 0; ++i) {
        pthread_t thread;
        error = ::pthread_create(&thread, &attributes, waitAtTheGate, &gate);
        if (error == 0)
            threads.push_back(thread);
    }
    pthread_attr_destroy(&attributes);
    pthread_mutex_lock(&gate.mutex);
    gate.open = true;
    pthread_cond_broadcast(&gate.opened);
    pthread_mutex_unlock(&gate.mutex);
    for (pthread_t thread : threads)
        ::pthread_join(thread, nullptr);
    if (error != 0 && why)
        *why = QString::fromLocal8Bit(std::strerror(error));
    return error == 0;
}

} // namespace lumiko
