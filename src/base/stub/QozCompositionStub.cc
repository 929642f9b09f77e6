// The composition entry interface with no composition behind it.

#include "base/CompositionEntry.h"

extern "C" {

// No state is kept, so these calls may come in any order and any number of times.
void qozSetup() {}
void qozCleanup() {}
void qozInstanceInit() {}
void qozInstanceFini() {}
void qozInstanceTriggerStart() {}
void qozInstanceTriggerStop() {}
// The texts stay the caller's, so dropping them leaks nothing.
void qozSetInputPortValue(const char *, const char *) {}
void fireTriggerPortEvent(const char *) {}
void setPublishedInputPortValue(const char *, const char *) {}
void firePublishedInputPortEvent(const char *) {}

char *qozGetPortValue(const char *, int)
{
    // Null is a result that the interface allows, and freeing it does nothing.
    return nullptr;
}

int getPublishedInputPortCount()
{
    // The zero counts go with the null arrays below: a loop up to the count never touches the
    // array. Neither can change without the other.
    return 0;
}

int getPublishedOutputPortCount()
{
    return 0;
}

const char *const *getPublishedInputPortNames()
{
    return nullptr;
}

const char *const *getPublishedOutputPortNames()
{
    return nullptr;
}

const char *const *getPublishedInputPortTypes()
{
    return nullptr;
}

const char *const *getPublishedOutputPortTypes()
{
    return nullptr;
}

const char *const *getPublishedInputPortDetails()
{
    return nullptr;
}

const char *const *getPublishedOutputPortDetails()
{
    return nullptr;
}

char *getPublishedInputPortValue(const char *, bool)
{
    return nullptr;
}

char *getPublishedOutputPortValue(const char *, bool)
{
    return nullptr;
}

// CompositionEntry.h does not declare the four functions from here on, so only the enclosing block
// gives them C linkage.
int getPublishedInputPortConnectedIdentifierCount(const char *)
{
    return 0;
}

int getPublishedOutputPortConnectedIdentifierCount(const char *)
{
    return 0;
}

const char *const *getPublishedInputPortConnectedIdentifiers(const char *)
{
    return nullptr;
}

const char *const *getPublishedOutputPortConnectedIdentifiers(const char *)
{
    return nullptr;
}
}
