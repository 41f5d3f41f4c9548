package com.ruinfield.platform;

/** The way back from Java: a message by name, with one text, to a scene object of the game. */
public final class EngineMessages {
    private EngineMessages() {}

    /** Safe from any thread; the game handles it on its main thread. */
    public static native void send(String objectName, String methodName, String argument);
}
