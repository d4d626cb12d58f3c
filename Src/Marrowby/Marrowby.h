#pragma once
// The process-wide objects of the stack start-up library: the two station command servers, each made
// on first use by its accessor (the first use is the stack start, on the starting thread; the accessors
// take no lock). When the library is unloaded, each server that exists is stopped, waited for without
// limit and deleted. The two start-up objects are made idle when the library is loaded and destroyed
// at its unload, after the servers; the stack start only arms one of them.
class Server_ExternalCommunicate;
class Server_ExternalCommunicate_Usb;
class MachineInitialize_Processor;
class ToolInitialize_Processor;

// The network-board machines' server, on port 21005.
Server_ExternalCommunicate& Server_ExternalCommunicate_get();
// The USB machines' server; its bus callback is registered when it is made.
Server_ExternalCommunicate_Usb& Server_ExternalCommunicate_Usb_get();

// The machine start-up sequence of normal mode, and the tool mode's object.
MachineInitialize_Processor& MachineInitialize_Processor_get();
ToolInitialize_Processor& ToolInitialize_Processor_get();
